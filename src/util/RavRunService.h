#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "util/Action.h"

namespace util {

// Runs delayed actions and step-wise routines on a persistent host object of
// its own, so that they keep running when the screen that started them is
// unloaded.
//
// Because a delayed action outlives its screen, an action that touches a
// screen's object must be bound to that object: pass it as the owner (the
// overloads below) or wrap the action in engine::BindWeak. Then the action is
// dropped once its owner is gone instead of running against freed memory.
class RavRunService final : public engine::Component {
 public:
  // The single service, on the host object "ObuRunService", created on first
  // use and kept across screen loads; one the engine has destroyed (or is
  // about to) counts as absent and is made again.
  static RavRunService& Instance();

  // Runs `action` once, `time` seconds from now and never inside this call,
  // not even for a time of 0.
  void WaittingForAction(float time, Action action);
  void WaittingForAction(Action action);
  // The same, but the action runs only while `owner` is alive.
  void WaittingForAction(const engine::Object& owner, float time, Action action);
  void WaittingForAction(const engine::Object& owner, Action action);

  void RunRoutine(engine::RoutineStep routine);
  // The same, with a handle that stops the routine.
  engine::RoutineHandle RunBackRoutine(engine::RoutineStep routine);
};

}  // namespace util
