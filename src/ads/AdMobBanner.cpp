/*
 * Relays the events of one banner view to callbacks shared by the whole class. The constructor
 * subscribes to the view and then asks for the first load; afterwards each event enters its Handle
 * method, which fires the matching static callback. The sender is dropped on the way, so a
 * listener is not told which banner an event came from.
 */
#include "ads/AdMobBanner.h"

namespace AdMob::AdMobManager {

using adnetworks::mobile_ads::AdEventArgs;
using adnetworks::mobile_ads::AdFailedToLoadEventArgs;

AdMobBanner::AdMobBanner(std::string _bannerId, adnetworks::mobile_ads::AdSize adSize, adnetworks::mobile_ads::AdPosition positoin)
    : bannerView(std::make_unique<adnetworks::mobile_ads::BannerView>(std::move(_bannerId), adSize, positoin)) {
  // Subscriptions come before the first request, so even an outcome reported during the load call
  // reaches the handlers.
  bannerView->OnAdLoaded.Add(this, [this](const auto& s, const auto& a) { HandleAdLoaded(s, a); });
  bannerView->OnAdFailedToLoad.Add(this, [this](const auto& s, const auto& a) { HandleAdFailedToLoad(s, a); });
  bannerView->OnAdOpening.Add(this, [this](const auto& s, const auto& a) { HandleAdOpened(s, a); });
  bannerView->OnAdClosed.Add(this, [this](const auto& s, const auto& a) { HandleAdClosed(s, a); });
  bannerView->OnAdLeavingApplication.Add(this, [this](const auto& s, const auto& a) { HandleAdLeftApplication(s, a); });
  RequestAds();
}

AdMobBanner::~AdMobBanner() = default;

void AdMobBanner::RequestAds() { bannerView->LoadAd(admobAdRequest.CreateAdRequest()); }

void AdMobBanner::ShowBanner() {
  RequestAds();
  bannerView->Show();
}

void AdMobBanner::HideBanner() { bannerView->Hide(); }

void AdMobBanner::HandleAdLoaded(const engine::Object&, const AdEventArgs&) {
  // Set before the callback runs, so a listener already sees it true; a later failed load leaves
  // it true.
  isShowFirst = true;
  onAdLoaded.Invoke();
}

void AdMobBanner::HandleAdFailedToLoad(const engine::Object&, const AdFailedToLoadEventArgs& args) {
  onAdFailedToLoad.Invoke(args);
}

void AdMobBanner::HandleAdOpened(const engine::Object&, const AdEventArgs&) { onAdOpening.Invoke(); }

void AdMobBanner::HandleAdClosed(const engine::Object&, const AdEventArgs&) { onAdClosed.Invoke(); }

void AdMobBanner::HandleAdLeftApplication(const engine::Object&, const AdEventArgs&) {
  onAdLeavingApplication.Invoke();
}

}  // namespace AdMob::AdMobManager
