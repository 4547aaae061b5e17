/*
 * Checks a named setting's type and range before storing it, so a refused call leaves the earlier
 * values in place. Calls can be chained.
 */
#include "platform/shake/ShakeSettings.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace shake {
namespace {
// Does not return, which is what lets the callers use the checked pointer straight after.
[[noreturn]] void Refuse(std::string_view name, std::string_view why) {
  throw std::invalid_argument("shake setting \"" + std::string(name) + "\" " + std::string(why));
}
}  // namespace

ShakeSettings& ShakeSettings::Set(std::string_view name, Value value) {
  if (name == "amount") {
    const auto* v = std::get_if<engine::Vec3>(&value);
    if (!v) Refuse(name, "must be a vector");
    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z)) Refuse(name, "must be finite");
    amount_ = *v;
  } else if (name == "speed") {
    float speed = 0;
    // Speed alone takes two types; the other settings must hold exactly their own.
    if (const auto* i = std::get_if<int>(&value)) {
      speed = static_cast<float>(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      speed = *f;
    } else {
      Refuse(name, "must be a number");
    }
    // At speed zero a shake's cycle count would stay at 0 and never finish.
    if (!std::isfinite(speed) || speed <= 0) Refuse(name, "must be a positive number");
    speed_ = speed;
  } else if (name == "looptype") {
    const auto* l = std::get_if<LoopType>(&value);
    if (!l) Refuse(name, "must be a loop type");
    loop_type_ = *l;
  } else {
    Refuse(name, "is unknown (known: amount, speed, looptype)");
  }
  return *this;
}

}  // namespace shake
