/*
 * Drives the two panels of the ads test screen against simulated ad networks and compares the log
 * lines after each step with the expected ones. OpenPanels comes first in each test, because the
 * screen registered in SetUp has to be loaded and started before anything can be tapped. Simulated
 * time then moves only through Frame and Advance, so a load, a click or a video answers when the
 * test lets enough time pass. NewLines hands over what was logged since its last call, so a bare
 * call drops lines a test doesn't care about.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/DemoVideoAds.h"
#include "ads/TestAds.h"
#include "app/GameSystem.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/ui/Text.h"
#include "screens/AdsTestScreen.h"

namespace {

using adnetworks::mobile_ads::AdKind;
using Lines = std::vector<std::string>;

class AdTestPanelsTest : public ads_testing::AdsTest {
 protected:
  void SetUp() override {
    // With automatic filling off, a video is ready only when a test makes it so.
    video().SetAutoFill(false);
    engine().RegisterScreen(screens::kAdsTestScreen, screens::BuildAdsTestScreen);
    // An empty screen to go to, so that loading it destroys the panels and puts nothing in their
    // place.
    engine().RegisterScreen("Empty", [](engine::HostObject&) {});
  }
  void OpenPanels() {
    engine().LoadScreen(screens::kAdsTestScreen);
    Frame();
    Frame();  // the panels start
  }
  // The extra 0.05 seconds carries the clock past the moment the simulated loads answer.
  void LetLoadsAnswer() { Advance(adnetworks::kLoadSeconds + 0.05); }
  std::string Bonus() { return Find("BonusText").GetComponent<engine::Text>()->text(); }
};

TEST_F(AdTestPanelsTest, TheTestPanelBuildsItsOwnManagerAndLogsEveryEvent) {
  OpenPanels();
  // Its manager's three loads, then AdMobRequest's three more.
  EXPECT_EQ(mobile().loads().size(), 6u);
  // The first load carries the banner id of the panel's own configuration, which tells its
  // manager's requests from the app's.
  EXPECT_EQ(mobile().loads()[0].unit_id, ads::config::kTestPanelAdMob.banner_id);
  LetLoadsAnswer();
  // Banner and interstitial log the same text, so each group of three reads as two plain lines and
  // one video line. Reading them here also leaves the log empty for the first case.
  EXPECT_EQ(NewLines(), (Lines{"HandleAdLoaded event received", "HandleAdLoaded event received",
                               "HandleRewardBasedVideoLoaded event received", "HandleAdLoaded event received",
                               "HandleAdLoaded event received", "HandleRewardBasedVideoLoaded event received"}));

  // The lines are the whole log of a step, in order, so an extra event fails a case just as a
  // missing one does.
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines lines;
  };
  // The cases share one screen and run in this order, each starting from what the one before left.
  // The interstitial loaded at the start is used up when it is shown, which is why the next case
  // finds none and has to request one.
  const std::vector<Case> cases = {
      {"banner fails",
       [&] {
         // The outcome is set before the tap, since the tap starts the load that uses it.
         mobile().SetNextLoad(AdKind::Banner, {false, "Network error"});
         Tap("ShowBannerButton");
         LetLoadsAnswer();
       },
       {"HandleFailedToReceiveAd event received with message: Network error"}},
      {"banner tapped",
       [&] {
         Tap("AdBanner");
         // The closed event comes only when the player returns from the click, so the wait has to
         // outlast that time.
         Advance(adnetworks::kReturnFromClickSeconds + 0.2);
       },
       {"HandleAdOpened event received", "HandleAdLeavingApplication event received",
        "HandleAdClosed event received"}},
      {"banner hidden", [&] { Tap("HideBannerButton"); }, {}},
      {"interstitial shown, tapped and closed",
       [&] {
         Tap("ShowInterstitialButton");
         Advance(0.2);
         Tap("AdInterstitialLearnMore");
         Advance(0.2);
         Tap("AdInterstitialClose");
         Advance(0.2);
       },
       {"HandleAdOpened event received", "HandleAdLeavingApplication event received",
        "HandleAdClosed event received"}},
      {"interstitial requested when none is loaded",
       [&] {
         mobile().SetNextLoad(AdKind::Interstitial, {false, "No fill"});
         Tap("ShowInterstitialButton");
         LetLoadsAnswer();
       },
       {"HandleFailedToReceiveAd event received with message: No fill"}},
      {"video watched to its end",
       [&] {
         Tap("VideoAdsButton");
         Advance(0.2);
         Tap("AdRewardedVideoLearnMore");
         // The full length passes before the close button is tapped, so the reward is logged ahead
         // of the closing.
         Advance(adnetworks::kRewardedSeconds);
         Tap("AdRewardedVideoClose");
         Advance(0.2);
       },
       {"HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
        "HandleRewardBasedVideoLeftApplication event received",
        "HandleRewardBasedVideoRewarded event received for 10 coins", "HandleRewardBasedVideoClosed event received"}},
      {"video request fails",
       [&] {
         mobile().SetNextLoad(AdKind::RewardedVideo, {false, "Timeout"});
         Tap("RequestVideoButton");
         LetLoadsAnswer();
       },
       {"HandleRewardBasedVideoFailedToLoad event received with message: Timeout"}},
      {"video button with nothing loaded", [&] { Tap("VideoAdsButton"); Advance(2); }, {}},
      {"the screen's control fails the next load",
       [&] {
         // The screen's own control logs a line when tapped and then fails the request that
         // follows, with its own reason, "No fill".
         Tap("FailNextLoadButton");
         Tap("RequestVideoButton");
         LetLoadsAnswer();
       },
       {"Simulated mobile ads: the next load fails",
        "HandleRewardBasedVideoFailedToLoad event received with message: No fill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(NewLines(), c.lines);
  }
}

// The panel's handlers sit on lists shared by the whole class, so an event from the app's manager
// reaches them as well.
TEST_F(AdTestPanelsTest, TheTestPanelHearsTheAppsOwnManager) {
  GameSystem& app = GameSystem::Instane();
  OpenPanels();
  LetLoadsAnswer();
  NewLines();
  app.adMobManager->adMobBanner->RequestAds();
  LetLoadsAnswer();
  // Exactly one line is expected for one banner load; a handler subscribed twice would log it
  // twice.
  EXPECT_EQ(NewLines(), Lines{"HandleAdLoaded event received"});
}

TEST_F(AdTestPanelsTest, TheDemoPanelCountsFinishedVideosOnly) {
  OpenPanels();
  EXPECT_EQ(Bonus(), "0");
  EXPECT_FALSE(OnScreen("ShowVideoButton"));
  EXPECT_TRUE(video().testMode()) << "the panel's manager runs in test mode";

  Tap("VideoReadyButton");
  // Readiness is reported every 2 seconds, so 2.05 seconds is sure to include a report.
  Advance(2.05);
  ASSERT_TRUE(OnScreen("ShowVideoButton")) << "the readiness report shows the button";
  NewLines();

  // Finished comes first and last with the other two results between them, so a count of 2 shows
  // that neither Skipped nor Failed added to it.
  const std::pair<adnetworks::video_network::ShowResult, const char*> results[] = {
      {adnetworks::video_network::ShowResult::Finished, "OnFinished"},
      {adnetworks::video_network::ShowResult::Skipped, "OnSkipped"},
      {adnetworks::video_network::ShowResult::Failed, "OnFailed"},
      {adnetworks::video_network::ShowResult::Finished, "OnFinished"},
  };
  for (const auto& [result, line] : results) {
    SCOPED_TRACE(line);
    // The tap in the round before hid the button, so a video is made ready again and the next
    // report brings the button back.
    video().SetReady(ads::config::kVideoPlacement, true);
    Advance(2.05);
    Tap("ShowVideoButton");
    EXPECT_FALSE(OnScreen("ShowVideoButton")) << "hidden as soon as it is tapped";
    ASSERT_TRUE(video().EndShow(result));
    Advance(0.2);
    EXPECT_EQ(NewLines(), Lines{line});
  }
  EXPECT_EQ(Bonus(), "2");
  EXPECT_EQ(engine().FindObject("DemoVideoAdsPanel")->GetComponent<DemoVideoAds>()->count, 2);
}

TEST_F(AdTestPanelsTest, HidingAndShowingTheDemoPanelKeepsOneSubscriptionEach) {
  OpenPanels();
  engine::HostObject& panel = Find("DemoVideoAdsPanel");
  // If showing the panel subscribed again without hiding having unsubscribed, these three rounds
  // would leave four handlers, and one video would log four lines and pay 4.
  for (int i = 0; i < 3; ++i) {
    panel.SetActive(false);
    panel.SetActive(true);
  }
  video().SetReady(ads::config::kVideoPlacement, true);
  Advance(2.05);
  NewLines();
  Tap("ShowVideoButton");
  ASSERT_TRUE(video().EndShow(adnetworks::video_network::ShowResult::Finished));
  Advance(0.2);
  EXPECT_EQ(NewLines(), Lines{"OnFinished"});
  EXPECT_EQ(Bonus(), "1");

  // Hidden, it hears nothing.
  panel.SetActive(false);
  video().SetReady(ads::config::kVideoPlacement, true);
  // The hidden panel's button can't be tapped, so the video is started through the manager itself.
  engine().FindObject("DemoVideoAdsManager")->GetComponent<VideoAdsManager>()->ShowAd();
  ASSERT_TRUE(video().EndShow(adnetworks::video_network::ShowResult::Finished));
  Advance(0.2);
  EXPECT_TRUE(NewLines().empty());
}

TEST_F(AdTestPanelsTest, HandlersOfPanelsThatAreGoneAreNeverCalled) {
  GameSystem& app = GameSystem::Instane();
  OpenPanels();
  LetLoadsAnswer();
  engine().LoadScreen("Empty");
  Frame();
  NewLines();

  // Every kind of event from the app's manager and network, with the panels
  // destroyed: their handlers are still on the class-wide lists' records.
  mobile().SetNextLoad(AdKind::Interstitial, {false, "No fill"});
  // This requests all three kinds again, with the interstitial set to fail, so both loaded and
  // failed events are raised.
  app.adMobManager->AdMobRequest();
  app.adMobManager->adMobBanner->ShowBanner();
  LetLoadsAnswer();
  app.adMobManager->adMobVideoAds->ShowRewardVideoAds();
  Advance(adnetworks::kRewardedSeconds + 0.5);
  Tap("AdRewardedVideoClose");
  video().SetReady(ads::config::kVideoPlacement, true);
  app.videoAdsManager->ShowAd();
  ASSERT_TRUE(video().EndShow(adnetworks::video_network::ShowResult::Finished));
  Advance(1);
  EXPECT_TRUE(NewLines().empty());
}

}  // namespace
