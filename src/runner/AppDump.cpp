/*
 * Writes the state of the game system and of the ad networks into the caller's JSON object.
 * Whatever is looked up may be absent, and the two functions show that differently: a missing game
 * system gives null under keys that are still written, while a missing network has no entry at all
 * under `ads`.
 */
#include "runner/AppDump.h"

#include "app/GameSystem.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/engine/Engine.h"

namespace runner {

void DumpGameSystem(engine::Engine& engine, nlohmann::json& out) {
  // Looked up, not created: a dump must not start the advertising layer.
  engine::HostObject* host = engine.FindObject("GameSystem");
  GameSystem* system = host ? host->GetComponent<GameSystem>() : nullptr;
  out["gameState"] = system ? nlohmann::json(GameStateName(system->gameState)) : nlohmann::json();
  out["money_target"] = system ? nlohmann::json(system->money_target) : nlohmann::json();
}

void DumpAds(engine::Engine& engine, nlohmann::json& out) {
  // Starts as an empty object because a default json value is null; with neither network found,
  // `ads` is then {}.
  nlohmann::json ads = nlohmann::json::object();
  // False both when no object has that name and when it is there but inactive, itself or through a
  // parent.
  auto on_screen = [&engine](const char* name) {
    engine::HostObject* o = engine.FindObject(name);
    return o && o->activeInHierarchy();
  };
  if (auto* mobile = engine.FindService<adnetworks::mobile_ads::MobileAdsNetwork>()) {
    nlohmann::json loads = nlohmann::json::object();
    for (auto kind : {adnetworks::mobile_ads::AdKind::Banner, adnetworks::mobile_ads::AdKind::Interstitial, adnetworks::mobile_ads::AdKind::RewardedVideo})
      loads[adnetworks::mobile_ads::AdKindName(kind)] = mobile->LoadCount(kind);
    ads["mobile"] = {
        {"appIds", mobile->initializedAppIds()},
        {"loads", loads},
        {"rewardedLoaded", mobile->rewardBasedVideo().IsLoaded()},
        {"bannerOnScreen", on_screen("AdBanner")},
        {"interstitialOnScreen", on_screen("AdInterstitial")},
        {"rewardedOnScreen", on_screen("AdRewardedVideo")},
    };
  }
  if (auto* video = engine.FindService<adnetworks::video_network::VideoNetwork>()) {
    // `showing` is dereferenced only when set; otherwise the key stays, with null.
    ads["video"] = {
        {"initialized", video->IsInitialized()},
        {"gameId", video->gameId()},
        {"testMode", video->testMode()},
        {"autoFill", video->autoFill()},
        {"ready", video->readyPlacements()},
        {"showing", video->showing() ? nlohmann::json(*video->showing()) : nlohmann::json()},
    };
  }
  out["ads"] = std::move(ads);
}

}  // namespace runner
