/*
 * Polls the video network for a ready video, shows it on request and turns the result into one of
 * three hooks. Initialize comes first: it builds the options that carry the result back to
 * AdCallbackhandler, then starts the poll. The poll ends at the first ready video, and the restart
 * handler in the result hooks begins it again.
 */
#include "ads/VideoAdsManager.h"

#include "ads/AdsConfig.h"
#include "platform/engine/Api.h"

using adnetworks::video_network::ShowResult;
using adnetworks::video_network::VideoNetwork;

VideoAdsManager::VideoAdsManager()
    : gameID_Android(ads::config::kVideoGameIdAndroid),
      gameID_IOS(ads::config::kVideoGameIdIOS),
      zone_key(ads::config::kVideoPlacement) {}

void VideoAdsManager::Initialize() {
  VideoNetwork& network = VideoNetwork::Get();
  if (network.IsSupported() && !network.IsInitialized()) network.Initialize(gameID_Android, IsTestMode);
  options = adnetworks::video_network::ShowOptions{engine::BindWeak(this, [this](ShowResult result) { AdCallbackhandler(result); })};
  StartCheckVideoAvailable();
}

void VideoAdsManager::ShowAd() {
  // An empty placement becomes no placement, so the check and the show below ask for the same
  // thing.
  if (zone_key && zone_key->empty()) zone_key.reset();
  VideoNetwork& network = VideoNetwork::Get();
  if (network.IsReady(zone_key)) network.Show(zone_key, options);
}

bool VideoAdsManager::IsReady() { return VideoNetwork::Get().IsReady(zone_key); }

void VideoAdsManager::AdCallbackhandler(ShowResult result) {
  // Each list ends with this manager's restart, after the subscribers it
  // holds now, whatever a screen did to the list since the last result.
  const engine::Hook<>* lists[3] = {&OnFinished, &OnSkipped, &OnFailed};
  // MenuController sets OnFinished with Set, which also drops the restart handler, so it is added
  // anew before each result is passed on; removing the old id first prevents two restarts.
  for (int i = 0; i < 3; ++i) {
    lists[i]->Remove(restartIds[i]);
    restartIds[i] = lists[i]->Add(this, [this] { StartCheckVideoAvailable(); });
  }
  switch (result) {
    case ShowResult::Finished: OnFinished.Invoke(); break;
    case ShowResult::Skipped: OnSkipped.Invoke(); break;
    case ShowResult::Failed: OnFailed.Invoke(); break;
  }
}

void VideoAdsManager::StartCheckVideoAvailable() {
  // At most one poll runs per manager.
  StopCheckVideoAvailable();
  checkRoutine = engine::StartRoutine(host(), IEStartCheckVideoAvailable());
}

void VideoAdsManager::StopCheckVideoAvailable() {
  checkRoutine.Stop();
}

engine::RoutineStep VideoAdsManager::IEStartCheckVideoAvailable() {
  // Runs on this manager's host, so `this` outlives it.
  return [this, waited = false]() mutable -> std::optional<float> {
    // The first step only waits, so the first report comes after one interval.
    if (waited) {
      const bool ready = VideoNetwork::Get().IsReady(zone_key);
      onVideoAvailable.Invoke(ready);
      if (ready) return std::nullopt;
    }
    waited = true;
    return ads::config::kVideoCheckSeconds;
  };
}
