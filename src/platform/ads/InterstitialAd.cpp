/*
 * Takes an ad from loaded to shown to closed. A load sets loaded_, Show spends it and opens an
 * overlay, and the overlay's button leads to Close. The events raised here go through the
 * network's delayed delivery, so handlers do not run inside Show or Close. The weak overlay_
 * doubles as the sign that an ad is on screen.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/MobileAdsNetwork.h"
#include "platform/ads/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"

namespace mobile_ads {

InterstitialAd::InterstitialAd(std::string ad_unit_id) : ad_unit_id_(std::move(ad_unit_id)) {}

InterstitialAd::~InterstitialAd() {
  if (ads_sim::AdOverlay* overlay = overlay_.get()) overlay->Close();
}

bool InterstitialAd::showing() const { return overlay_.get() != nullptr; }

void InterstitialAd::LoadAd(const AdRequest& request) {
  MobileAdsNetwork::Get().Load(*this, AdKind::Interstitial, ad_unit_id_, request, [this] {
    loaded_ = true;
  });
}

void InterstitialAd::Show() {
  // An ad loaded while another is on screen stays loaded, and can be shown once that one is
  // closed.
  if (!loaded_ || showing()) return;
  loaded_ = false;  // an ad is shown once
  ads_sim::AdOverlay& overlay = ads_sim::AdOverlay::Open({
      .name = "AdInterstitial",
      .title = "Test Ad: interstitial",
      .seconds = ads_sim::kInterstitialSeconds,
      .countdown_prefix = "Ad ends in ",
      .countdown_done = "",
      .button_early = "Close",
      .button_done = "Close",
      .learn_more = true,
      .fail_button = "",
  });
  // The countdown flag is ignored, so an early press closes the ad too.
  overlay.onButton = engine::BindWeak(this, [this](bool) { Close(); });
  overlay.onLearnMore = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds,
                                    [this] { OnAdLeavingApplication.Invoke(*this, AdEventArgs{}); });
  });
  overlay_ = &overlay;
  MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds, [this] { OnAdOpening.Invoke(*this, AdEventArgs{}); });
}

void InterstitialAd::Close() {
  if (ads_sim::AdOverlay* overlay = overlay_.get()) overlay->Close();
  // Cleared at once, as the overlay's host lasts until the frame's switch point and showing() must
  // not depend on that.
  overlay_.reset();
  MobileAdsNetwork::Get().Deliver(*this, ads_sim::kEventSeconds, [this] { OnAdClosed.Invoke(*this, AdEventArgs{}); });
}

}  // namespace mobile_ads
