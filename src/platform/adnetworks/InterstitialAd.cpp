/*
 * Takes an ad from loading through showing to closing. A load sets loaded_, Show uses it up and
 * opens an AdOverlay, and the overlay's button leads to Close. The events raised here go through
 * the network's Deliver, so listeners are not called directly from Show or Close.
 */
#include "platform/adnetworks/InterstitialAd.h"

#include "platform/adnetworks/AdOverlay.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"

namespace adnetworks::mobile_ads {

InterstitialAd::InterstitialAd(std::string ad_unit_id) : ad_unit_id_(std::move(ad_unit_id)) {}

InterstitialAd::~InterstitialAd() {
  // Takes the overlay off the screen with its ad; no closed event is sent on this path.
  if (adnetworks::AdOverlay* overlay = overlay_.get()) overlay->Close();
}

bool InterstitialAd::showing() const { return overlay_.get() != nullptr; }

void InterstitialAd::LoadAd(const AdRequest& request) {
  MobileAdsNetwork::Get().Load(*this, AdKind::Interstitial, ad_unit_id_, request, [this] {
    loaded_ = true;
  });
}

void InterstitialAd::Show() {
  if (!loaded_ || showing()) return;
  loaded_ = false;  // an ad is shown once
  adnetworks::AdOverlay& overlay = adnetworks::AdOverlay::Open({
      .name = "AdInterstitial",
      .title = "Test Ad: interstitial",
      .seconds = adnetworks::kInterstitialSeconds,
      .countdown_prefix = "Ad ends in ",
      .countdown_done = "",
      .button_early = "Close",
      .button_done = "Close",
      .learn_more = true,
      .fail_button = "",
  });
  // Bound weakly because the overlay is a separate object that holds these callbacks. The
  // countdown flag is ignored: a press closes the ad early or late.
  overlay.onButton = engine::BindWeak(this, [this](bool) { Close(); });
  overlay.onLearnMore = engine::BindWeak(this, [this] {
    MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds,
                                    [this] { OnAdLeavingApplication.Invoke(*this, AdEventArgs{}); });
  });
  overlay_ = &overlay;
  MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds, [this] { OnAdOpening.Invoke(*this, AdEventArgs{}); });
}

void InterstitialAd::Close() {
  if (adnetworks::AdOverlay* overlay = overlay_.get()) overlay->Close();
  // The overlay itself goes only at the frame's switch point, so the reference is dropped here to
  // make showing() false at once.
  overlay_.reset();
  MobileAdsNetwork::Get().Deliver(*this, adnetworks::kEventSeconds, [this] { OnAdClosed.Invoke(*this, AdEventArgs{}); });
}

}  // namespace adnetworks::mobile_ads
