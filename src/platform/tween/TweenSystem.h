#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace tween {

// The tween scheduler: an engine service that advances every tween once per
// frame, in the tween phase, by the game clock. Durations are float seconds
// of game time (tweeny supplies only the curves; its own tweens count 16-bit
// milliseconds, too short for endless loops).
//
// A tween belongs to its host object: it dies with it, and its completion
// never runs once the host is gone or marked for destruction. Completions may
// start or cancel tweens. A tween started from a completion begins at the
// moment its predecessor reached its target, not at the frame after, so a
// chain of steps does not drift by a frame per step.
//
// Tweens of one object apply in the order they were started, so where two
// drive the same value in one frame the later one shows.
class TweenSystem final : public engine::FrameSystem {
 public:
  explicit TweenSystem(engine::Engine& engine) : engine_(engine) {}

  // The running engine's scheduler.
  static TweenSystem& Get();

  Tween Scale(engine::HostObject& host, engine::Vec3 to, float seconds);
  Tween Move(engine::HostObject& host, engine::Vec3 to, float seconds);
  Tween MoveLocal(engine::HostObject& host, engine::Vec3 to, float seconds);
  Tween MoveAnchored(engine::HostObject& host, engine::Vec2 to, float seconds);
  // Calls `apply` with the eased fraction, 0 at the start and exactly 1 at
  // the end, in every frame the tween runs; like every tween it belongs to
  // `host` and is never called once the host is gone.
  Tween Value(engine::HostObject& host, float seconds, std::function<void(float)> apply);

  // Cancels every tween of the object, delayed ones included; no completion
  // runs. Values stay where the tweens left them.
  void Cancel(const engine::HostObject& host);
  // True while the object has a tween that has not ended, delayed ones
  // included.
  bool IsTweening(const engine::HostObject& host) const;

  void Tick(float dt) override;
  // Every frame while a tween runs; a tween waiting out its delay needs the
  // frame in which it begins.
  std::optional<double> NextDue(double now) const override;
  // An endless ping-pong is decoration (Engine::AmbientScope): it is left out
  // here, and what it changes is counted as ambient.
  std::optional<double> NextDueBesidesAmbient(double now) const override;

 private:
  Tween Start(engine::HostObject& host, Channel channel, engine::Vec3 to, float seconds);
  std::optional<double> Due(double now, bool ambient_too) const;
  void Advance(TweenState& tween, engine::HostObject& host, double now);
  static engine::Vec3 Read(const engine::HostObject& host, Channel channel);
  static void Write(engine::HostObject& host, const TweenState& tween, engine::Vec3 value);
  static bool Dying(const engine::HostObject& host);

  engine::Engine& engine_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  // Set while a completion runs: the moment its tween reached its target.
  std::optional<double> completed_at_;
};

}  // namespace tween
