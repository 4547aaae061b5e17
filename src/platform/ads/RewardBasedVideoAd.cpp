/*
 * Takes the rewarded video from load to close. A filled load sets loaded_, Show spends it and
 * opens an overlay, and the overlay's callbacks lead to the reward, to leaving the app or to
 * Close. Events go through the network's Deliver, so listeners hear of them a moment after the
 * cause.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/MobileAdsNetwork.h"
#include "platform/ads/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"

namespace mobile_ads {

// Without this, an open overlay would stay on screen after its ad is gone.
RewardBasedVideoAd::~RewardBasedVideoAd() {
  if (ads_sim::AdOverlay* overlay = overlay_.get()) overlay->Close();
}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() { return MobileAdsNetwork::Get().rewardBasedVideo(); }

bool RewardBasedVideoAd::showing() const { return overlay_.get() != nullptr; }

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& ad_unit_id) {
  // The network runs this just before it raises OnAdLoaded, so a listener that calls Show straight
  // away finds loaded_ set.
  MobileAdsNetwork::Get().Load(*this, AdKind::RewardedVideo, ad_unit_id, request, [this] {
    loaded_ = true;
  });
}

void RewardBasedVideoAd::Show() {
  if (!loaded_ || showing()) return;
  loaded_ = false;  // a video is shown once
  ads_sim::AdOverlay& overlay = ads_sim::AdOverlay::Open({
      .name = "AdRewardedVideo",
      .title = "Test Ad: rewarded video",
      .seconds = ads_sim::kRewardedSeconds,
      .countdown_prefix = "Reward in ",
      .countdown_done = "Reward earned",
      .button_early = "Skip",
      .button_done = "Close",
      .learn_more = true,
      .fail_button = "",
  });
  // The flag is ignored: Skip and Close both just close, and the reward depends on the countdown
  // callback alone.
  overlay.onButton = engine::BindWeak(this, [this](bool) { Close(); });
  overlay.onCountdownDone = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds, [this] {
      OnAdRewarded.Invoke(*this, Reward{ads_sim::kRewardType, ads_sim::kRewardAmount});
    });
  });
  overlay.onLearnMore = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds,
                                    [this] { OnAdLeavingApplication.Invoke(*this, AdEventArgs{}); });
  });
  overlay_ = &overlay;
  auto& network = MobileAdsNetwork::Get();
  // One delivery carries both events, which keeps OnAdOpening ahead of OnAdStarted.
  network.Deliver(*this, ads_sim::kEventSeconds, [this] {
    OnAdOpening.Invoke(*this, AdEventArgs{});
    OnAdStarted.Invoke(*this, AdEventArgs{});
  });
}

void RewardBasedVideoAd::Close() {
  if (ads_sim::AdOverlay* overlay = overlay_.get()) overlay->Close();
  overlay_.reset();
  MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds, [this] { OnAdClosed.Invoke(*this, AdEventArgs{}); });
}

}  // namespace mobile_ads
