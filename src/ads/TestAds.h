#pragma once

#include <memory>

#include "ads/AdMobManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/HostObject.h"

namespace engine {
class Text;
}

// A test panel for the mobile ads network: builds a manager of its own,
// drives each operation from a button and writes every ad event to the log.
// The callbacks are class-wide, so it also hears the app's own manager.
class TestAds final : public engine::Component {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void RequestVideo();
  void VideoAds();

  void Start() override;

  // Part of the panel's layout; the panel's code does not use them.
  engine::HostObject* buttonVideoAds = nullptr;
  engine::Text* text = nullptr;

 private:
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const adnetworks::mobile_ads::Reward& args);
  void HandleRewardBasedVideoLeftApplication();

  std::unique_ptr<AdMob::AdMobManager::AdMobManager> adsManager;
};
