#pragma once

#include <string>

#include "ads/AdmobAdRequest.h"
#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/RewardBasedVideoAd.h"
#include "platform/engine/Hook.h"

namespace AdMob::AdMobManager {

class AdMobManager;

// The rewarded video. The network keeps one rewarded-video object for the
// whole app, so every wrapper subscribes to the same one: with two managers
// alive each event reaches the handlers of both. A reward starts the
// manager's listener service, which keeps requesting until a new video is
// loaded.
class AdMobVideoAds final : public engine::Object {
 public:
  AdMobVideoAds(AdMobManager* _adMobManager, std::string videoRewordID);
  ~AdMobVideoAds() override;

  void RequestRewardVideoAds();
  bool IsLoaded() const;
  // Shows a loaded video; without one, requests one and shows nothing.
  void ShowRewardVideoAds();

  void HandleRewardBasedVideoLoaded(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(const engine::Object& sender,
                                          const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleRewardBasedVideoOpened(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleRewardBasedVideoStarted(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleRewardBasedVideoClosed(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const engine::Object& sender, const adnetworks::mobile_ads::Reward& args);
  void HandleRewardBasedVideoLeftApplication(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);

  // The network's shared object; it outlives every wrapper.
  adnetworks::mobile_ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  engine::WeakRef<AdMobManager> adMobManager;

  static inline engine::Hook<> onVideoLoaded;
  static inline engine::Hook<const adnetworks::mobile_ads::AdFailedToLoadEventArgs&> onVideoFailedToLoad;
  static inline engine::Hook<> onVideoOpened;
  static inline engine::Hook<> onVideoStarted;
  static inline engine::Hook<> onVideoClosed;
  static inline engine::Hook<const adnetworks::mobile_ads::Reward&> onVideoRewarded;
  static inline engine::Hook<> onVideoLeftApplication;

 private:
  std::string adUnitId;
  AdmobAdRequest admobAdRequest;
};

}  // namespace AdMob::AdMobManager
