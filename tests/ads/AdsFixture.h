#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdMobConfiguration.h"
#include "ads/AdsConfig.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "support/HeadlessTest.h"

namespace ads_testing {

// Owns test handlers on the class-wide callback lists, which outlive every
// test: a handler bound to it is dropped when the test ends.
class Subscriber : public engine::Object {};

class AdsTest : public testing_support::HeadlessTest {
 protected:
  adnetworks::mobile_ads::MobileAdsNetwork& mobile() { return adnetworks::mobile_ads::MobileAdsNetwork::Get(); }
  adnetworks::video_network::VideoNetwork& video() { return adnetworks::video_network::VideoNetwork::Get(); }

  static AdMob::AdMobManager::AdMobConfiguration AppConfiguration() {
    AdMob::AdMobManager::AdMobConfiguration c;
    c.Android_AppID = ads::config::kAppAdMob.app_id;
    c.Android_BannerID = ads::config::kAppAdMob.banner_id;
    c.Android_InterstitialID = ads::config::kAppAdMob.interstitial_id;
    c.Android_VideoRewordID = ads::config::kAppAdMob.video_reward_id;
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
