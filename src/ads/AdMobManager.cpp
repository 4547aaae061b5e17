/*
 * Builds the three ad wrappers from one configuration and ties them to the app-wide listener
 * service. The network is initialized first, because each wrapper requests a load in its own
 * constructor.
 */
#include "ads/AdMobManager.h"

#include "platform/adnetworks/MobileAdsNetwork.h"

namespace AdMob::AdMobManager {

AdMobManager::AdMobManager(const AdMobConfiguration& adMobConfiguration)
    : appID(adMobConfiguration.Android_AppID),
      banner_ID(adMobConfiguration.Android_BannerID),
      interstitial_ID(adMobConfiguration.Android_InterstitialID),
      showRewardVideo_key(adMobConfiguration.Android_VideoRewordID) {
  adnetworks::mobile_ads::Initialize(appID);
  adMobBanner = std::make_unique<AdMobBanner>(banner_ID, adnetworks::mobile_ads::AdSize::SmartBanner, adnetworks::mobile_ads::AdPosition::Bottom);
  adMobInterstitail = std::make_unique<AdMobInterstitail>(interstitial_ID);
  adMobVideoAds = std::make_unique<AdMobVideoAds>(this, showRewardVideo_key);
}

AdMobManager::~AdMobManager() = default;

void AdMobManager::AdMobRequest() {
  adMobBanner->RequestAds();
  adMobInterstitail->RequestInterstitial();
  adMobVideoAds->RequestRewardVideoAds();
}

AdMobListenerService& AdMobManager::ListenerService() {
  AdMobListenerService* service = adMobListenerService.get();
  if (!service) {
    // The weak reference is empty before the first use and after the engine has destroyed the
    // service; either way the current one is fetched and remembered.
    service = &AdMobListenerService::Instance();
    adMobListenerService = service;
  }
  return *service;
}

void AdMobManager::StartAdMobListenerService() {
  AdMobListenerService& service = ListenerService();
  // Set before the start, since the polling routine ends at once when it finds no manager. The
  // service is shared, so the last manager to start it is the one it polls for.
  service.SetAdmobManager(this);
  service.StartService();
}

void AdMobManager::StopAdMobListenerService() { ListenerService().StopService(); }

}  // namespace AdMob::AdMobManager
