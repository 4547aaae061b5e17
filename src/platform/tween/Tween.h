#pragma once

#include <functional>
#include <memory>

#include "platform/engine/HostObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace tween {

// What a tween drives on its host object. A Value tween drives no property
// of its own: it hands its eased fraction, 0 at the start and 1 at the end,
// to a function of the caller's.
enum class Channel { Scale, Position, LocalPosition, AnchoredPosition, Value };

// One running tween, owned by the TweenSystem. Times are seconds of game time.
struct TweenState {
  engine::WeakRef<engine::HostObject> host;
  Channel channel = Channel::Scale;
  engine::Vec3 from;  // read when the tween begins, after its delay
  engine::Vec3 to;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool ping_pong = false;
  std::function<void()> on_complete;
  std::function<void(float)> apply;  // a Value tween's
  double start = 0;  // game time at which the tween was started
  bool begun = false;
  bool finished = false;
};

// Handle of a started tween, to shape it right after starting it:
//   TweenSystem::Get().Scale(button, {1.3f, 1.3f, 1}, 0.6f).SetEase(Ease::OutElastic).SetDelay(0.12f);
// Every setter is safe after the tween ended, was cancelled or lost its host.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  // Seconds before the tween begins; the start value is read then.
  Tween& SetDelay(float seconds);
  // Back and forth without end, each leg lasting the tween's duration; an
  // endless loop never completes, so its completion action never runs.
  Tween& SetLoopPingPong();
  // Runs once when the tween reaches its target, never after a cancel or
  // after the host object is gone.
  Tween& SetOnComplete(std::function<void()> action);

  bool running() const;
  void Cancel();

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace tween
