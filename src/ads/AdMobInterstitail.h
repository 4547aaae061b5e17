#pragma once

#include <memory>
#include <string>

#include "ads/AdmobAdRequest.h"
#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/InterstitialAd.h"
#include "platform/engine/Hook.h"

namespace AdMob::AdMobManager {

// The interstitial: owns its ad, loads at once, and forwards the ad's events
// to the class-wide callbacks. Nothing reloads after a show; the next show
// that finds none loaded requests one.
class AdMobInterstitail final : public engine::Object {
 public:
  explicit AdMobInterstitail(std::string _adUnitId);
  ~AdMobInterstitail() override;

  void RequestInterstitial();
  bool IsLoaded() const;
  // Shows a loaded interstitial; without one, requests one and shows nothing.
  void ShowInterstitial();

  void HandleInterstitialLoaded(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const engine::Object& sender, const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleInterstitialOpened(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleInterstitialClosed(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleInterstitialLeftApplication(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);

  static inline engine::Hook<> onAdLoaded;
  static inline engine::Hook<const adnetworks::mobile_ads::AdFailedToLoadEventArgs&> onAdFailedToLoad;
  static inline engine::Hook<> onAdOpening;
  static inline engine::Hook<> onAdClosed;
  static inline engine::Hook<> onAdLeavingApplication;

 private:
  AdmobAdRequest admobAdRequest;
  std::unique_ptr<adnetworks::mobile_ads::InterstitialAd> interstitial;
};

}  // namespace AdMob::AdMobManager
