/*
 * Drives a VideoAdsManager against the simulated video network while the tests move time by hand.
 * The manager polls the placement's readiness and reports it through the class-wide
 * onVideoAvailable list, which the fixture records together with the engine's time. The end of a
 * show goes to one of three more class-wide lists, by its result, and polling then starts again. A
 * test therefore sets readiness, calls Initialize or ShowAd, advances the clock and reads what was
 * recorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ads/AdsFixture.h"
#include "ads/VideoAdsManager.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/ui/Text.h"

namespace {

using adnetworks::video_network::ShowResult;

class VideoAdsManagerTest : public ads_testing::AdsTest {
 protected:
  // Recording starts before a test makes its manager, so a report sent too early would be caught
  // as well.
  void SetUp() override {
    video().SetAutoFill(false);  // readiness is the test's to decide
    VideoAdsManager::onVideoAvailable.Add(&subscriber, [this](bool ready) {
      reports.push_back({engine::Engine::Current().time(), ready});
    });
  }

  // The manager gets a host object of its own, which one test destroys under it. Polling does not
  // begin here but with Initialize.
  VideoAdsManager& Make() {
    engine::HostObject& host = engine().CreateObject("VideoAdsManager");
    return host.AddComponent<VideoAdsManager>();
  }

  // Shows the ready video and ends it with `result` on the network's side.
  void ShowAndEnd(VideoAdsManager& manager, ShowResult result) {
    // Readiness is set for each show because a shown video uses it up.
    video().SetReady(ads::config::kVideoPlacement, true);
    manager.ShowAd();
    // A failed ASSERT returns from this helper only, and the calling test carries on after it.
    ASSERT_TRUE(video().showing());
    ASSERT_TRUE(video().EndShow(result));
    // The result reaches the callbacks a little after EndShow, so time runs 0.05 s past
    // kEventSeconds. On return the lists have been called and can be checked.
    Advance(adnetworks::kEventSeconds + 0.05);
  }

  // Times are rounded to a tenth of a second, so a check that runs a frame late, say at 2.016 s,
  // gives 2.0 and compares equal to the literal in a test.
  std::vector<double> ReportTimes(bool ready) const {
    std::vector<double> times;
    for (const auto& r : reports)
      if (r.second == ready) times.push_back(std::round(r.first * 10) / 10);
    return times;
  }

  // Engine time and readiness of each report, in order of arrival. Tests clear it to count from a
  // later moment.
  std::vector<std::pair<double, bool>> reports;
};

TEST_F(VideoAdsManagerTest, ReadinessIsReportedEveryTwoSecondsUntilAVideoIsReady) {
  VideoAdsManager& manager = Make();
  manager.Initialize();
  EXPECT_TRUE(video().IsInitialized());
  EXPECT_EQ(video().gameId(), ads::config::kVideoGameIdAndroid);
  EXPECT_FALSE(video().testMode());
  EXPECT_TRUE(reports.empty()) << "never at once";

  // Stopping at 11 s, between two checks, leaves no doubt whether the last one has run.
  Advance(11);
  EXPECT_EQ(ReportTimes(false), (std::vector<double>{2, 4, 6, 8, 10}));
  EXPECT_TRUE(ReportTimes(true).empty());

  // Set at 11 s, this is noticed by the check at 12 s. The rest of the ten seconds stays silent,
  // which leaves five false reports and one true.
  video().SetReady(ads::config::kVideoPlacement, true);
  Advance(10);
  EXPECT_EQ(ReportTimes(true), std::vector<double>{12}) << "true once, then the routine ends";
  EXPECT_EQ(reports.size(), 6u);

  // A second Initialize starts the polling anew, still one routine.
  manager.Initialize();
  manager.Initialize();
  // One routine adds a single report to the six before. Two routines side by side would both
  // report in this time and make eight.
  Advance(2.05);
  EXPECT_EQ(reports.size(), 7u);
  EXPECT_EQ(video().initializeCount(), 1) << "an initialised network is not initialised again";
}

TEST_F(VideoAdsManagerTest, ShowResultsReachTheirCallbacksThenRestartThePolling) {
  VideoAdsManager& manager = Make();
  manager.Initialize();
  std::vector<std::string> heard;
  // The id is kept to find this handler's place in the list after the show.
  const auto screen_handler = VideoAdsManager::OnFinished.Add(&subscriber, [&] { heard.push_back("finished"); });
  VideoAdsManager::OnSkipped.Add(&subscriber, [&] { heard.push_back("skipped"); });
  VideoAdsManager::OnFailed.Add(&subscriber, [&] { heard.push_back("failed"); });

  // The video ready at the first check ends the polling.
  video().SetReady(ads::config::kVideoPlacement, true);
  Advance(2.05);
  ASSERT_EQ(ReportTimes(true).size(), 1u);

  ShowAndEnd(manager, ShowResult::Finished);
  EXPECT_EQ(heard, std::vector<std::string>{"finished"});
  // The list now holds the test's handler and the manager's restart. The restart has to stand
  // behind the screens' handlers, so they have run before polling begins again.
  ASSERT_EQ(VideoAdsManager::OnFinished.ids().size(), 2u);
  EXPECT_EQ(VideoAdsManager::OnFinished.ids().front(), screen_handler) << "the restart comes after the screens";
  reports.clear();
  const double restarted = engine().time();
  video().SetReady(ads::config::kVideoPlacement, false);
  Advance(2.05);
  ASSERT_EQ(reports.size(), 1u) << "the finished show restarted the polling";
  // The start time was read after ShowAndEnd's extra 0.05 s, so the report may come that much less
  // than 2 s later.
  EXPECT_NEAR(reports[0].first - restarted, 2.0, 0.05);

  // The menu replaces OnFinished's whole list between two results.
  int menu_paid = 0;
  // Set throws out the "finished" handler and the manager's restart alike. The next shows must put
  // the restart back, which the size of 2 below confirms, while "finished" is not heard a second
  // time.
  VideoAdsManager::OnFinished.Set(&subscriber, [&] { ++menu_paid; });
  ShowAndEnd(manager, ShowResult::Skipped);
  ShowAndEnd(manager, ShowResult::Failed);
  ShowAndEnd(manager, ShowResult::Finished);
  EXPECT_EQ(heard, (std::vector<std::string>{"finished", "skipped", "failed"}));
  EXPECT_EQ(menu_paid, 1);

  // Each list: its subscribers, then the manager's restart exactly once.
  EXPECT_EQ(VideoAdsManager::OnFinished.size(), 2u);
  EXPECT_EQ(VideoAdsManager::OnSkipped.size(), 2u);
  EXPECT_EQ(VideoAdsManager::OnFailed.size(), 2u);
  reports.clear();
  // The shows have used up their videos, so polling goes on with false at about 2 and 4 s. Three
  // routines would give six reports here.
  Advance(4.05);
  EXPECT_EQ(reports.size(), 2u) << "one polling routine after three results";
}

TEST_F(VideoAdsManagerTest, AShowWithNothingReadyDoesNothing) {
  VideoAdsManager& manager = Make();
  manager.Initialize();
  int results = 0;
  // One counter on all three lists, so a result of whichever kind would be noticed.
  for (auto* list : {&VideoAdsManager::OnFinished, &VideoAdsManager::OnSkipped, &VideoAdsManager::OnFailed})
    list->Add(&subscriber, [&] { ++results; });
  manager.ShowAd();
  Advance(3);
  EXPECT_EQ(results, 0);
  EXPECT_EQ(video().showCount(), 0);
  EXPECT_FALSE(OnScreen("NetworkVideo"));
}

TEST_F(VideoAdsManagerTest, AnUnsupportedDeviceIsNotInitialisedButStillPolls) {
  video().SetSupported(false);
  VideoAdsManager& manager = Make();
  manager.Initialize();
  EXPECT_FALSE(video().IsInitialized());
  // The extra 0.05 s lets the check due at 6 s run before the times are compared.
  Advance(6.05);
  EXPECT_EQ(ReportTimes(false), (std::vector<double>{2, 4, 6}));
}

TEST_F(VideoAdsManagerTest, APersonEndsTheVideoOnScreen) {
  VideoAdsManager& manager = Make();
  manager.Initialize();
  std::vector<std::string> heard;
  VideoAdsManager::OnFinished.Add(&subscriber, [&] { heard.push_back("finished"); });
  VideoAdsManager::OnSkipped.Add(&subscriber, [&] { heard.push_back("skipped"); });
  VideoAdsManager::OnFailed.Add(&subscriber, [&] { heard.push_back("failed"); });

  // From here the shows are ended by taps on the simulated video's own buttons instead of EndShow,
  // so the path from button to callback is covered too.
  video().SetReady(ads::config::kVideoPlacement, true);
  manager.ShowAd();
  Advance(1);
  ASSERT_TRUE(OnScreen("NetworkVideo"));
  EXPECT_EQ(Find("NetworkVideoCountdown").GetComponent<engine::Text>()->text(), "Video ends in 4");
  Tap("NetworkVideoClose");  // "Skip" while the countdown runs
  Advance(0.2);
  EXPECT_FALSE(OnScreen("NetworkVideo"));
  EXPECT_FALSE(manager.IsReady()) << "a video is shown once";

  video().SetReady(ads::config::kVideoPlacement, true);
  manager.ShowAd();
  // The same button that skipped the first video counts as finished once the full length has
  // passed, hence the wait beyond kNetworkVideoSeconds.
  Advance(adnetworks::kNetworkVideoSeconds + 0.1);
  Tap("NetworkVideoClose");  // "Close" once it has run to its end
  Advance(0.2);

  video().SetReady(ads::config::kVideoPlacement, true);
  manager.ShowAd();
  Advance(0.5);
  Tap("NetworkVideoFail");
  Advance(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"skipped", "finished", "failed"}));
  EXPECT_FALSE(OnScreen("NetworkVideo"));
}

TEST_F(VideoAdsManagerTest, TheNetworkFillsAPlacementSoonAfterItIsAskedFor) {
  video().SetAutoFill(true);
  VideoAdsManager& manager = Make();
  manager.Initialize();
  // With a fill time of 3 s this stops at 7.05 s, after the check at 6 s and before the one at 8
  // s.
  Advance(adnetworks::kVideoFillSeconds + 4.05);
  // First asked at 2 s, ready 3 s later: false at 2 and 4, true at 6.
  EXPECT_EQ(ReportTimes(false), (std::vector<double>{2, 4}));
  EXPECT_EQ(ReportTimes(true), std::vector<double>{6});
}

TEST_F(VideoAdsManagerTest, AResultForADestroyedManagerIsDropped) {
  VideoAdsManager& manager = Make();
  manager.Initialize();
  int results = 0;
  VideoAdsManager::OnFinished.Add(&subscriber, [&] { ++results; });
  video().SetReady(ads::config::kVideoPlacement, true);
  manager.ShowAd();
  // The manager goes while its video is still showing. The frame lets the destruction take effect
  // before the network reports the end.
  engine::HostObject::Destroy(&manager.host());
  Frame();
  ASSERT_TRUE(video().EndShow(ShowResult::Finished));
  Advance(1);
  // The test's own handler stays silent too, because results reach the lists through the manager.
  // It is the one entry left in OnFinished.
  EXPECT_EQ(results, 0);
  EXPECT_EQ(VideoAdsManager::OnFinished.size(), 1u) << "no restart handler of a dead manager";
}

}  // namespace
