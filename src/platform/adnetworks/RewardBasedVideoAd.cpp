/*
 * Carries the rewarded video from load to close: a filled load sets loaded_, Show spends it and
 * opens an overlay, and the overlay's callbacks lead to the ad's events. Those events pass through
 * the network's delayed queue, so listeners run from its Tick and not inside Show or Close.
 */
#include "platform/adnetworks/RewardBasedVideoAd.h"

#include "platform/adnetworks/AdOverlay.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"

namespace adnetworks::mobile_ads {

RewardBasedVideoAd::~RewardBasedVideoAd() {
  if (adnetworks::AdOverlay* overlay = overlay_.get()) overlay->Close();
}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() { return MobileAdsNetwork::Get().rewardBasedVideo(); }

bool RewardBasedVideoAd::showing() const { return overlay_.get() != nullptr; }

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& ad_unit_id) {
  MobileAdsNetwork::Get().Load(*this, AdKind::RewardedVideo, ad_unit_id, request, [this] {
    loaded_ = true;
  });
}

void RewardBasedVideoAd::Show() {
  if (!loaded_ || showing()) return;
  loaded_ = false;  // a video is shown once
  adnetworks::AdOverlay& overlay = adnetworks::AdOverlay::Open({
      .name = "AdRewardedVideo",
      .title = "Test Ad: rewarded video",
      .seconds = adnetworks::kRewardedSeconds,
      .countdown_prefix = "Reward in ",
      .countdown_done = "Reward earned",
      .button_early = "Skip",
      .button_done = "Close",
      .learn_more = true,
      .fail_button = "",
  });
  // The flag is ignored because the button only closes the ad; the reward hangs on the countdown
  // alone.
  overlay.onButton = engine::BindWeak(this, [this](bool) { Close(); });
  // The reward is queued when the countdown ends, so it does not wait for the person to press
  // Close.
  overlay.onCountdownDone = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds, [this] {
      OnAdRewarded.Invoke(*this, Reward{adnetworks::kRewardType, adnetworks::kRewardAmount});
    });
  });
  overlay.onLearnMore = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds,
                                    [this] { OnAdLeavingApplication.Invoke(*this, AdEventArgs{}); });
  });
  overlay_ = &overlay;
  auto& network = MobileAdsNetwork::Get();
  // One action raises both events, which keeps opening ahead of started.
  network.Deliver(*this, adnetworks::kEventSeconds, [this] {
    OnAdOpening.Invoke(*this, AdEventArgs{});
    OnAdStarted.Invoke(*this, AdEventArgs{});
  });
}

void RewardBasedVideoAd::Close() {
  if (adnetworks::AdOverlay* overlay = overlay_.get()) overlay->Close();
  // Cleared at once, so showing() is already false when OnAdClosed arrives 0.1 seconds later.
  overlay_.reset();
  MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds, [this] { OnAdClosed.Invoke(*this, AdEventArgs{}); });
}

}  // namespace adnetworks::mobile_ads
