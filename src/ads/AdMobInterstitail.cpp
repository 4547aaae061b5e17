/*
 * Relays the events of one interstitial to callbacks shared by the whole class, and decides on
 * each show whether to display or to load. The constructor subscribes first and requests second,
 * so the outcome of the first load is heard. Readiness is asked of the ad each time, with no copy
 * kept here that could go stale.
 */
#include "ads/AdMobInterstitail.h"

namespace AdMob::AdMobManager {

using adnetworks::mobile_ads::AdEventArgs;
using adnetworks::mobile_ads::AdFailedToLoadEventArgs;

AdMobInterstitail::AdMobInterstitail(std::string _adUnitId)
    : interstitial(std::make_unique<adnetworks::mobile_ads::InterstitialAd>(std::move(_adUnitId))) {
  interstitial->OnAdLoaded.Add(this, [this](const auto& s, const auto& a) { HandleInterstitialLoaded(s, a); });
  interstitial->OnAdFailedToLoad.Add(this, [this](const auto& s, const auto& a) { HandleInterstitialFailedToLoad(s, a); });
  interstitial->OnAdOpening.Add(this, [this](const auto& s, const auto& a) { HandleInterstitialOpened(s, a); });
  interstitial->OnAdClosed.Add(this, [this](const auto& s, const auto& a) { HandleInterstitialClosed(s, a); });
  interstitial->OnAdLeavingApplication.Add(
      this, [this](const auto& s, const auto& a) { HandleInterstitialLeftApplication(s, a); });
  RequestInterstitial();
}

AdMobInterstitail::~AdMobInterstitail() = default;

void AdMobInterstitail::RequestInterstitial() { interstitial->LoadAd(admobAdRequest.CreateAdRequest()); }

bool AdMobInterstitail::IsLoaded() const { return interstitial->IsLoaded(); }

void AdMobInterstitail::ShowInterstitial() {
  if (IsLoaded()) {
    interstitial->Show();
  } else {
    // This load is not followed by a show: the caller has to call again once onAdLoaded has fired.
    // Two calls before the load completes issue two requests.
    RequestInterstitial();
  }
}

void AdMobInterstitail::HandleInterstitialLoaded(const engine::Object&, const AdEventArgs&) { onAdLoaded.Invoke(); }

// Only passes the failure on; no retry is started here, so the next request must come from a
// caller.
void AdMobInterstitail::HandleInterstitialFailedToLoad(const engine::Object&, const AdFailedToLoadEventArgs& args) {
  onAdFailedToLoad.Invoke(args);
}

void AdMobInterstitail::HandleInterstitialOpened(const engine::Object&, const AdEventArgs&) { onAdOpening.Invoke(); }

void AdMobInterstitail::HandleInterstitialClosed(const engine::Object&, const AdEventArgs&) { onAdClosed.Invoke(); }

void AdMobInterstitail::HandleInterstitialLeftApplication(const engine::Object&, const AdEventArgs&) {
  onAdLeavingApplication.Invoke();
}

}  // namespace AdMob::AdMobManager
