#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace AdMob::AdMobManager {

class AdMobManager;

// Keeps requesting a rewarded video after a reward until one is loaded. One
// service for the app, on its own persistent host object; at most one
// polling routine runs.
class AdMobListenerService final : public engine::Component {
 public:
  // The single service; one the engine has destroyed counts as absent and is
  // made again.
  static AdMobListenerService& Instance();

  void SetAdmobManager(AdMobManager* _adMobManager);
  // Replaces the running routine, if any, with a new one.
  void StartService();
  void StopService();

  // The manager whose rewarded video it watches.
  engine::WeakRef<AdMobManager> adMobManager;

 private:
  engine::RoutineStep IEStartService();

  static inline engine::WeakRef<AdMobListenerService> ins;
  // The polling routine; stopping one that has ended does nothing.
  engine::RoutineHandle routine;
};

}  // namespace AdMob::AdMobManager
