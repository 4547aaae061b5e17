#pragma once

#include <string>

#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/AdRequest.h"
#include "platform/engine/Object.h"

namespace adnetworks {
class AdOverlay;
}

namespace adnetworks::mobile_ads {

// The one rewarded video of the simulated mobile ads network, shared by the
// whole app. A loaded video is shown once, as an overlay (named
// AdRewardedVideo) that counts down; when the countdown ends the user has
// earned the reward, and the button turns from "Skip" (closing without a
// reward) into "Close".
class RewardBasedVideoAd final : public engine::Object {
 public:
  RewardBasedVideoAd() = default;
  ~RewardBasedVideoAd() override;

  static RewardBasedVideoAd& Instance();

  void LoadAd(const AdRequest& request, const std::string& ad_unit_id);
  bool IsLoaded() const { return loaded_; }
  void Show();

  bool showing() const;

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdStarted;
  AdEvent<Reward> OnAdRewarded;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<AdEventArgs> OnAdLeavingApplication;

 private:
  void Close();

  bool loaded_ = false;
  engine::WeakRef<adnetworks::AdOverlay> overlay_;
};

}  // namespace adnetworks::mobile_ads
