#include "util/RavRunService.h"

#include "platform/engine/Api.h"
#include "util/AnimationConstants.h"

namespace util {
namespace {
// A weak reference: the engine owns the service, and a test may replace the
// whole engine between cases.
engine::WeakRef<RavRunService> ins;
}  // namespace

RavRunService& RavRunService::Instance() {
  if (RavRunService* live = ins.get(); live && !live->host().destroyPending()) return *live;
  engine::HostObject& host = engine::CreateObject("ObuRunService");
  engine::DontDestroyOnLoad(host);
  RavRunService& service = host.AddComponent<RavRunService>();
  ins = &service;
  return service;
}

void RavRunService::WaittingForAction(float time, Action action) {
  // Nobody stops a delayed action: it ends by itself or with the service.
  static_cast<void>(engine::StartWait(host(), time, std::move(action)));
}

void RavRunService::WaittingForAction(Action action) { WaittingForAction(anim::kActionDelay, std::move(action)); }

void RavRunService::WaittingForAction(const engine::Object& owner, float time, Action action) {
  if (!action) {
    WaittingForAction(time, nullptr);
    return;
  }
  WaittingForAction(time, engine::BindWeak(&owner, std::move(action)));
}

void RavRunService::WaittingForAction(const engine::Object& owner, Action action) {
  WaittingForAction(owner, anim::kActionDelay, std::move(action));
}

void RavRunService::RunRoutine(engine::RoutineStep routine) {
  static_cast<void>(engine::StartRoutine(host(), std::move(routine)));
}

engine::RoutineHandle RavRunService::RunBackRoutine(engine::RoutineStep routine) {
  return engine::StartRoutine(host(), std::move(routine));
}

}  // namespace util
