#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/shake/ShakeSettings.h"

namespace shake {

// Rotation shakes of host objects: an engine service that moves each shake
// once per frame, in the tween phase, by the game clock.
//
// A cycle lasts 1 / speed seconds and swings the local rotation away from
// where it stood when the shake started by amount * sin(2 pi p) * (1 - p),
// p going from 0 to 1 across the cycle: out to one side, back past the
// start to the other, and settling. It starts and ends at the starting
// rotation, so a loop has no jump between cycles.
//
// A shake dies with its host object.
class ShakeSystem final : public engine::FrameSystem {
 public:
  explicit ShakeSystem(engine::Engine& engine) : engine_(engine) {}

  // The running engine's shakes.
  static ShakeSystem& Get();

  // Starts a shake of the object's local rotation; a shake already running on
  // it is removed first and the new one starts from where that one left it.
  void ShakeRotation(engine::HostObject& target, const ShakeSettings& settings);
  // Removes every shake of the object. The rotation stays where it is.
  void Stop(const engine::HostObject& target);
  bool IsShaking(const engine::HostObject& target) const;

  void Tick(float dt) override;
  std::optional<double> NextDue(double now) const override {
    return shakes_.empty() ? std::nullopt : std::optional<double>(now);
  }
  // A shake that loops without end is decoration (Engine::AmbientScope): it is
  // left out here, and what it changes is counted as ambient.
  std::optional<double> NextDueBesidesAmbient(double now) const override;

 private:
  struct Shake {
    engine::WeakRef<engine::HostObject> target;
    engine::Vec3 base;
    ShakeSettings settings;
    double start = 0;
    bool finished = false;
  };

  engine::Engine& engine_;
  std::vector<Shake> shakes_;
};

}  // namespace shake
