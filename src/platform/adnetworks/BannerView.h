#pragma once

#include <string>

#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/AdRequest.h"
#include "platform/engine/HostObject.h"

namespace adnetworks::mobile_ads {

// A banner of the simulated mobile ads network: a strip at the top or the
// bottom of the screen, marked as a test ad, drawn while the view is shown
// and has an ad. A failed load keeps the ad already there. Tapping the strip
// opens the advertiser (opening, leaving the application) and comes back a
// moment later (closed).
//
// Element names: AdBanner, with its text AdBannerText.
class BannerView final : public engine::Object {
 public:
  BannerView(std::string ad_unit_id, AdSize size, AdPosition position);
  ~BannerView() override;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<AdEventArgs> OnAdLeavingApplication;

 private:
  void BuildStrip(AdSize size, AdPosition position);
  void Refresh();
  void Clicked();

  std::string ad_unit_id_;
  bool shown_ = false;
  bool has_ad_ = false;
  engine::WeakRef<engine::HostObject> strip_;
};

}  // namespace adnetworks::mobile_ads
