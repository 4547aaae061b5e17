#pragma once

#include <memory>
#include <string>

#include "ads/AdmobAdRequest.h"
#include "platform/adnetworks/AdEvents.h"
#include "platform/adnetworks/BannerView.h"
#include "platform/engine/Hook.h"

namespace AdMob::AdMobManager {

// The banner: owns its view, loads at once, and forwards the view's events
// to the class-wide callbacks, which every banner wrapper shares.
class AdMobBanner final : public engine::Object {
 public:
  AdMobBanner(std::string _bannerId, adnetworks::mobile_ads::AdSize adSize, adnetworks::mobile_ads::AdPosition positoin);
  ~AdMobBanner() override;

  void RequestAds();
  // Every show starts a fresh load.
  void ShowBanner();
  void HideBanner();

  void HandleAdLoaded(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleAdFailedToLoad(const engine::Object& sender, const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args);
  void HandleAdOpened(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleAdClosed(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);
  void HandleAdLeftApplication(const engine::Object& sender, const adnetworks::mobile_ads::AdEventArgs& args);

  // True from the first successful load on.
  bool isShowFirst = false;

  static inline engine::Hook<> onAdLoaded;
  static inline engine::Hook<const adnetworks::mobile_ads::AdFailedToLoadEventArgs&> onAdFailedToLoad;
  static inline engine::Hook<> onAdOpening;
  static inline engine::Hook<> onAdClosed;
  static inline engine::Hook<> onAdLeavingApplication;

 private:
  AdmobAdRequest admobAdRequest;
  std::unique_ptr<adnetworks::mobile_ads::BannerView> bannerView;
};

}  // namespace AdMob::AdMobManager
