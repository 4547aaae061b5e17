#pragma once

#include <string>

#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/AdRequest.h"
#include "platform/engine/Object.h"

namespace adnetworks {
class AdOverlay;
}

namespace adnetworks::mobile_ads {

// A full-screen interstitial of the simulated mobile ads network. A loaded
// ad is shown once; showing one that is not loaded does nothing. On screen
// it is an overlay (named AdInterstitial) with a countdown and a close
// button that works at any time.
class InterstitialAd final : public engine::Object {
 public:
  explicit InterstitialAd(std::string ad_unit_id);
  ~InterstitialAd() override;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_; }
  void Show();

  bool showing() const;

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<AdEventArgs> OnAdLeavingApplication;

 private:
  void Close();

  std::string ad_unit_id_;
  bool loaded_ = false;
  engine::WeakRef<adnetworks::AdOverlay> overlay_;
};

}  // namespace adnetworks::mobile_ads
