/*
 * Connects one manager to the network's shared rewarded video. Events of the shared object pass
 * through the Handle methods to static callbacks, and a reward also starts the manager's listener
 * service, which calls back into RequestRewardVideoAds until a video is loaded. Because both the
 * video and the callbacks are shared, two live wrappers make each event fire its callback twice.
 */
#include "ads/AdMobVideoAds.h"

#include "ads/AdMobManager.h"

namespace AdMob::AdMobManager {

using adnetworks::mobile_ads::AdEventArgs;
using adnetworks::mobile_ads::AdFailedToLoadEventArgs;

// The manager passes itself while still under construction, so it is only stored here, as a weak
// reference, and not used until a reward arrives.
AdMobVideoAds::AdMobVideoAds(AdMobManager* _adMobManager, std::string videoRewordID)
    : adMobManager(_adMobManager), adUnitId(std::move(videoRewordID)) {
  rewardBasedVideo = &adnetworks::mobile_ads::RewardBasedVideoAd::Instance();
  // Bound to this wrapper: the shared object outlives it, and a second
  // manager's wrapper subscribes beside this one.
  rewardBasedVideo->OnAdLoaded.Add(this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoLoaded(s, a); });
  rewardBasedVideo->OnAdFailedToLoad.Add(
      this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoFailedToLoad(s, a); });
  rewardBasedVideo->OnAdOpening.Add(this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoOpened(s, a); });
  rewardBasedVideo->OnAdStarted.Add(this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoStarted(s, a); });
  rewardBasedVideo->OnAdRewarded.Add(this,
                                     [this](const auto& s, const auto& a) { HandleRewardBasedVideoRewarded(s, a); });
  rewardBasedVideo->OnAdClosed.Add(this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoClosed(s, a); });
  rewardBasedVideo->OnAdLeavingApplication.Add(
      this, [this](const auto& s, const auto& a) { HandleRewardBasedVideoLeftApplication(s, a); });
  // Last in the constructor, so that the handlers are in place before this load can report
  // anything.
  RequestRewardVideoAds();
}

AdMobVideoAds::~AdMobVideoAds() = default;

// The ad unit goes along with every load, because the shared object is not built for one
// particular unit.
void AdMobVideoAds::RequestRewardVideoAds() { rewardBasedVideo->LoadAd(admobAdRequest.CreateAdRequest(), adUnitId); }

// Answers for the shared object, so a video loaded through another wrapper counts as loaded here
// too.
bool AdMobVideoAds::IsLoaded() const { return rewardBasedVideo->IsLoaded(); }

void AdMobVideoAds::ShowRewardVideoAds() {
  if (IsLoaded()) {
    rewardBasedVideo->Show();
  } else {
    RequestRewardVideoAds();
  }
}

void AdMobVideoAds::HandleRewardBasedVideoLoaded(const engine::Object&, const AdEventArgs&) { onVideoLoaded.Invoke(); }

void AdMobVideoAds::HandleRewardBasedVideoFailedToLoad(const engine::Object&, const AdFailedToLoadEventArgs& args) {
  onVideoFailedToLoad.Invoke(args);
}

void AdMobVideoAds::HandleRewardBasedVideoOpened(const engine::Object&, const AdEventArgs&) { onVideoOpened.Invoke(); }

void AdMobVideoAds::HandleRewardBasedVideoStarted(const engine::Object&, const AdEventArgs&) {
  onVideoStarted.Invoke();
}

void AdMobVideoAds::HandleRewardBasedVideoClosed(const engine::Object&, const AdEventArgs&) { onVideoClosed.Invoke(); }

void AdMobVideoAds::HandleRewardBasedVideoRewarded(const engine::Object&, const adnetworks::mobile_ads::Reward& args) {
  // The service starts before the listeners hear of the reward. If the manager is already gone the
  // polling is skipped, but the reward is still passed on.
  if (AdMobManager* manager = adMobManager.get()) manager->StartAdMobListenerService();
  onVideoRewarded.Invoke(args);
}

void AdMobVideoAds::HandleRewardBasedVideoLeftApplication(const engine::Object&, const AdEventArgs&) {
  onVideoLeftApplication.Invoke();
}

}  // namespace AdMob::AdMobManager
