#pragma once

#include <memory>
#include <string>

#include "ads/AdMobBanner.h"
#include "ads/AdMobConfiguration.h"
#include "ads/AdMobInterstitail.h"
#include "ads/AdMobListenerService.h"
#include "ads/AdMobVideoAds.h"

namespace AdMob::AdMobManager {

// The banner, interstitial and rewarded video of the mobile ads network
// behind one object. Building it registers the app and issues three loads.
class AdMobManager final : public engine::Object {
 public:
  explicit AdMobManager(const AdMobConfiguration& adMobConfiguration);
  ~AdMobManager() override;

  // A new load of each kind: banner, interstitial, rewarded video.
  void AdMobRequest();
  void StartAdMobListenerService();
  void StopAdMobListenerService();

  std::unique_ptr<AdMobBanner> adMobBanner;
  std::unique_ptr<AdMobInterstitail> adMobInterstitail;
  std::unique_ptr<AdMobVideoAds> adMobVideoAds;

 private:
  AdMobListenerService& ListenerService();

  std::string appID;
  std::string banner_ID;
  std::string interstitial_ID;
  std::string showRewardVideo_key;
  engine::WeakRef<AdMobListenerService> adMobListenerService;
};

}  // namespace AdMob::AdMobManager
