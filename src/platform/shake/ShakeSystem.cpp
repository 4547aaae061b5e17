/*
 * Turns the game clock into rotation offsets: starting a shake records the object's current angles
 * and the time, and each tick works out the phase from that record and writes the base plus a
 * swing. No offset accumulates between frames, so an uneven frame rate does not bend the curve.
 * Ending a shake only flags it; the tick does the removing.
 */
#include "platform/shake/ShakeSystem.h"

#include <cmath>

#include "platform/engine/DueTime.h"
#include "platform/engine/HostObject.h"

namespace shake {
namespace {
constexpr double kPi = 3.14159265358979323846;

double Swing(double p) { return std::sin(2 * kPi * p) * (1 - p); }
}  // namespace

ShakeSystem& ShakeSystem::Get() { return engine::Engine::Current().Service<ShakeSystem>(); }

void ShakeSystem::ShakeRotation(engine::HostObject& target, const ShakeSettings& settings) {
  // Flags the old shake before the new entry is added, so at most one live entry drives the
  // object.
  Stop(target);
  shakes_.push_back({&target, target.localEulerAngles(), settings, engine_.time(), false});
}

void ShakeSystem::Stop(const engine::HostObject& target) {
  for (Shake& s : shakes_)
    if (s.target.get() == &target) s.finished = true;
}

bool ShakeSystem::IsShaking(const engine::HostObject& target) const {
  for (const Shake& s : shakes_)
    if (!s.finished && s.target.get() == &target) return true;
  return false;
}

std::optional<double> ShakeSystem::NextDueBesidesAmbient(double now) const {
  for (const Shake& s : shakes_)
    if (!s.finished && s.settings.loopType() == LoopType::None) return now;
  return std::nullopt;
}

void ShakeSystem::Tick(float /*dt*/) {
  const double now = engine_.time();
  for (Shake& s : shakes_) {
    engine::HostObject* target = s.target.get();
    if (s.finished || !target) {
      s.finished = true;
      continue;
    }
    const double cycles = (now - s.start) * s.settings.speed();
    double p = 0;
    switch (s.settings.loopType()) {
      case LoopType::None:
        // The slack ends a shake whose tick lands a hair short of the full cycle.
        if (cycles + engine::kDueSlack >= 1) s.finished = true;
        p = s.finished ? 1 : cycles;
        break;
      case LoopType::Loop:
        p = cycles - std::floor(cycles);
        break;
      case LoopType::PingPong: {
        const double cycle = std::floor(cycles);
        p = cycles - cycle;
        // Odd cycles run the curve backwards: 1.25 cycles give p = 0.75, a swing of -0.25.
        if (static_cast<long long>(cycle) % 2 == 1) p = 1 - p;
        break;
      }
    }
    const auto swing = static_cast<float>(Swing(p));
    // Lives until the end of the iteration, so the write below falls inside the scope.
    std::optional<engine::Engine::AmbientScope> ambient;
    if (s.settings.loopType() != LoopType::None) ambient.emplace(engine_);
    target->SetLocalEulerAngles(s.finished ? s.base : s.base + s.settings.amount() * swing);
  }
  std::erase_if(shakes_, [](const Shake& s) { return s.finished; });
}

}  // namespace shake
