#include "ads/AdMobListenerService.h"

#include "ads/AdMobManager.h"
#include "ads/AdsConfig.h"
#include "platform/engine/Api.h"

namespace AdMob::AdMobManager {

AdMobListenerService& AdMobListenerService::Instance() {
  if (AdMobListenerService* existing = ins.get()) return *existing;
  engine::HostObject& host = engine::CreateObject("AdMobListenerService");
  AdMobListenerService& service = host.AddComponent<AdMobListenerService>();
  ins = &service;
  engine::DontDestroyOnLoad(host);
  return service;
}

void AdMobListenerService::SetAdmobManager(AdMobManager* _adMobManager) { adMobManager = _adMobManager; }

void AdMobListenerService::StartService() {
  StopService();
  routine = engine::StartRoutine(host(), IEStartService());
}

void AdMobListenerService::StopService() {
  routine.Stop();
}

engine::RoutineStep AdMobListenerService::IEStartService() {
  // The routine lives on this service's host, so `this` outlives it; the
  // manager may not, and the routine ends when it is gone.
  return [this, requested = false]() mutable -> std::optional<float> {
    AdMobManager* manager = adMobManager.get();
    if (!manager) return std::nullopt;
    if (requested) manager->adMobVideoAds->RequestRewardVideoAds();
    requested = true;
    if (manager->adMobVideoAds->IsLoaded()) return std::nullopt;
    return ads::config::kListenerRequestSeconds;
  };
}

}  // namespace AdMob::AdMobManager
