#pragma once

#include <string_view>
#include <variant>

#include "platform/engine/Math.h"

namespace shake {

// How a shake goes on after its first cycle.
enum class LoopType {
  None,      // one cycle, then the rotation is back where it started and the shake ends
  Loop,      // the cycle again from its start, without end
  PingPong,  // the cycle forwards, then backwards, without end
};

// The named settings of a rotation shake:
//   "amount"   a vector, the largest swing in degrees about each axis (default none)
//   "speed"    a number, cycles per second (default 1)
//   "looptype" a LoopType (default None)
// A name it does not know, a value of the wrong kind or a speed that is not
// positive is refused with std::invalid_argument naming the setting.
class ShakeSettings {
 public:
  using Value = std::variant<int, float, engine::Vec3, LoopType>;

  ShakeSettings& Set(std::string_view name, Value value);

  engine::Vec3 amount() const { return amount_; }
  float speed() const { return speed_; }
  LoopType loopType() const { return loop_type_; }

 private:
  engine::Vec3 amount_{};
  float speed_ = 1;
  LoopType loop_type_ = LoopType::None;
};

}  // namespace shake
