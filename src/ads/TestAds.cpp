/*
 * Drives a panel for trying out each ad kind by hand and logs what the network reports. Start
 * builds a manager of the panel's own with the test panel ids, then subscribes to the static
 * callbacks of the three wrapper classes. The button methods act on that manager and do nothing
 * until it exists. Since the callbacks are class-wide, events from any other manager alive at the
 * time are logged here as well.
 */
#include "ads/TestAds.h"

#include <iomanip>
#include <sstream>

#include "ads/AdsConfig.h"
#include "platform/engine/Api.h"

using AdMob::AdMobManager::AdMobBanner;
using AdMob::AdMobManager::AdMobInterstitail;
using AdMob::AdMobManager::AdMobVideoAds;

void TestAds::Start() {
  AdMob::AdMobManager::AdMobConfiguration configuration;
  // Only the Android fields are filled in, because the manager reads no others, whatever the
  // platform.
  configuration.Android_AppID = ads::config::kTestPanelAdMob.app_id;
  configuration.Android_BannerID = ads::config::kTestPanelAdMob.banner_id;
  configuration.Android_InterstitialID = ads::config::kTestPanelAdMob.interstitial_id;
  configuration.Android_VideoRewordID = ads::config::kTestPanelAdMob.video_reward_id;
  adsManager = std::make_unique<AdMob::AdMobManager::AdMobManager>(configuration);
  // Building the manager has already requested one load of each kind, so this second round brings
  // Start to six requests. The subscriptions follow below, so the log holds only what is reported
  // after these calls return.
  adsManager->AdMobRequest();

  // Bound to the panel: the lists are class-wide and outlive it.
  AdMobVideoAds::onVideoLoaded.Add(this, [this] { HandleRewardBasedVideoLoaded(); });
  AdMobVideoAds::onVideoOpened.Add(this, [this] { HandleRewardBasedVideoOpened(); });
  AdMobVideoAds::onVideoRewarded.Add(this, [this](const auto& reward) { HandleRewardBasedVideoRewarded(reward); });
  AdMobVideoAds::onVideoStarted.Add(this, [this] { HandleRewardBasedVideoStarted(); });
  AdMobVideoAds::onVideoFailedToLoad.Add(this, [this](const auto& args) { HandleRewardBasedVideoFailedToLoad(args); });
  AdMobVideoAds::onVideoLeftApplication.Add(this, [this] { HandleRewardBasedVideoLeftApplication(); });
  AdMobVideoAds::onVideoClosed.Add(this, [this] { HandleRewardBasedVideoClosed(); });

  AdMobBanner::onAdLoaded.Add(this, [this] { HandleOnAdLoaded(); });
  AdMobBanner::onAdFailedToLoad.Add(this, [this](const auto& args) { HandleOnAdFailedToLoad(args); });
  AdMobBanner::onAdOpening.Add(this, [this] { HandleOnAdOpened(); });
  AdMobBanner::onAdClosed.Add(this, [this] { HandleOnAdClosed(); });
  AdMobBanner::onAdLeavingApplication.Add(this, [this] { HandleOnAdLeavingApplication(); });

  AdMobInterstitail::onAdClosed.Add(this, [this] { HandleInterstitialClosed(); });
  AdMobInterstitail::onAdFailedToLoad.Add(this, [this](const auto& args) { HandleInterstitialFailedToLoad(args); });
  AdMobInterstitail::onAdLoaded.Add(this, [this] { HandleInterstitialLoaded(); });
  AdMobInterstitail::onAdOpening.Add(this, [this] { HandleInterstitialOpened(); });
  AdMobInterstitail::onAdLeavingApplication.Add(this, [this] { HandleInterstitialLeftApplication(); });
}

// A tap can arrive in the panel's first frame, before Start has built the
// manager; it then does nothing.
void TestAds::ShowBanner() {
  // Checking the manager is enough: its constructor creates all three wrappers. Showing also
  // requests a new load, so each tap costs one request.
  if (adsManager) adsManager->adMobBanner->ShowBanner();
}

void TestAds::HideBanner() {
  if (adsManager) adsManager->adMobBanner->HideBanner();
}

void TestAds::ShowInterstitial() {
  if (!adsManager) return;
  // ShowInterstitial makes the same check itself, so both branches end as a direct call to it
  // would: a loaded ad is shown, otherwise one is requested and nothing appears.
  if (adsManager->adMobInterstitail->IsLoaded()) {
    adsManager->adMobInterstitail->ShowInterstitial();
  } else {
    adsManager->adMobInterstitail->RequestInterstitial();
  }
}

void TestAds::RequestVideo() {
  // Requests without looking at IsLoaded, so a tap issues a load even when a video is ready.
  if (adsManager) adsManager->adMobVideoAds->RequestRewardVideoAds();
}

void TestAds::VideoAds() {
  // ShowRewardVideoAds would request a video if none were loaded. Testing first keeps this button
  // to showing only; loading is left to RequestVideo and the listener service.
  if (adsManager && adsManager->adMobVideoAds->IsLoaded()) adsManager->adMobVideoAds->ShowRewardVideoAds();
}

void TestAds::HandleOnAdLoaded() { engine::LogLine("HandleAdLoaded event received"); }

void TestAds::HandleOnAdFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args) {
  engine::LogLine("HandleFailedToReceiveAd event received with message: " + args.Message);
}

void TestAds::HandleOnAdOpened() { engine::LogLine("HandleAdOpened event received"); }

void TestAds::HandleOnAdClosed() { engine::LogLine("HandleAdClosed event received"); }

void TestAds::HandleOnAdLeavingApplication() { engine::LogLine("HandleAdLeavingApplication event received"); }

// The interstitial handlers log the same words as the banner ones, so a line such as
// "HandleAdLoaded event received" does not tell which of the two kinds it came from.
void TestAds::HandleInterstitialLoaded() { engine::LogLine("HandleAdLoaded event received"); }

void TestAds::HandleInterstitialFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args) {
  engine::LogLine("HandleFailedToReceiveAd event received with message: " + args.Message);
}

void TestAds::HandleInterstitialOpened() { engine::LogLine("HandleAdOpened event received"); }

void TestAds::HandleInterstitialClosed() { engine::LogLine("HandleAdClosed event received"); }

void TestAds::HandleInterstitialLeftApplication() { engine::LogLine("HandleAdLeavingApplication event received"); }

void TestAds::HandleRewardBasedVideoLoaded() { engine::LogLine("HandleRewardBasedVideoLoaded event received"); }

void TestAds::HandleRewardBasedVideoFailedToLoad(const adnetworks::mobile_ads::AdFailedToLoadEventArgs& args) {
  engine::LogLine("HandleRewardBasedVideoFailedToLoad event received with message: " + args.Message);
}

void TestAds::HandleRewardBasedVideoOpened() { engine::LogLine("HandleRewardBasedVideoOpened event received"); }

void TestAds::HandleRewardBasedVideoStarted() { engine::LogLine("HandleRewardBasedVideoStarted event received"); }

void TestAds::HandleRewardBasedVideoClosed() { engine::LogLine("HandleRewardBasedVideoClosed event received"); }

// By the time this runs, the wrapper has already started the listener service if its manager is
// alive, so polling for the next video does not depend on this handler.
void TestAds::HandleRewardBasedVideoRewarded(const adnetworks::mobile_ads::Reward& args) {
  // Whole amounts read without a decimal point ("10", not "10.000000").
  std::ostringstream amount;
  // Default formatting drops trailing zeros, and 15 digits keep large amounts out of exponent
  // form: 1234567 prints as "1234567", where the stream's usual 6 digits would give "1.23457e+06".
  // An amount of 2.5 still prints as "2.5".
  amount << std::setprecision(15) << args.Amount;
  engine::LogLine("HandleRewardBasedVideoRewarded event received for " + amount.str() + " " + args.Type);
}

void TestAds::HandleRewardBasedVideoLeftApplication() {
  engine::LogLine("HandleRewardBasedVideoLeftApplication event received");
}
