#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdMobConfiguration.h"
#include "ads/AdsConfig.h"
#include "platform/ads/MobileAdsNetwork.h"
#include "platform/ads/VideoNetwork.h"
#include "support/HeadlessTest.h"

namespace ads_testing {

// Owns test handlers on the class-wide callback lists, which outlive every
// test: a handler bound to it is dropped when the test ends.
class Subscriber : public engine::Object {};

class AdsTest : public testing_support::HeadlessTest {
 protected:
  mobile_ads::MobileAdsNetwork& mobile() { return mobile_ads::MobileAdsNetwork::Get(); }
  video_network::VideoNetwork& video() { return video_network::VideoNetwork::Get(); }

  static AdMob::AdMobManager::AdMobConfiguration AppConfiguration() {
    AdMob::AdMobManager::AdMobConfiguration c;
    c.Android_AppID = ads_config::kAppAdMob.app_id;
    c.Android_BannerID = ads_config::kAppAdMob.banner_id;
    c.Android_InterstitialID = ads_config::kAppAdMob.interstitial_id;
    c.Android_VideoRewordID = ads_config::kAppAdMob.video_reward_id;
    return c;
  }

  // Log lines written since the last call.
  std::vector<std::string> NewLines() {
    std::vector<std::string> fresh = log().Since(seen_);
    seen_ = log().written();
    return fresh;
  }

  bool OnScreen(const std::string& name) {
    engine::HostObject* o = engine().FindObject(name);
    return o && o->activeInHierarchy();
  }

  Subscriber subscriber;

 private:
  std::uint64_t seen_ = 0;
};

}  // namespace ads_testing
