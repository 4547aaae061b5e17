/*
 * Runs the ad manager against the simulated ad network in a headless engine, moving time by hand
 * and then reading load counts, on-screen objects and callback events. Building a manager issues
 * one load per ad kind, so a test with one manager starts from a count of 1 for each, and the
 * answers arrive only once time has advanced. A scripted failure is set before the request it is
 * meant for. The callback lists belong to the classes, not to a manager, so handlers are added
 * under an owner, the fixture's subscriber or a component, and are dropped with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdMobManager.h"
#include "ads/AdsFixture.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/ui/Text.h"

namespace {

using AdMob::AdMobManager::AdMobBanner;
using AdMob::AdMobManager::AdMobInterstitail;
using AdMob::AdMobManager::AdMobManager;
using AdMob::AdMobManager::AdMobVideoAds;
using adnetworks::mobile_ads::AdKind;

class AdMobManagerTest : public ads_testing::AdsTest {
 protected:
  // The manager is held by pointer so that a test can end its life midway, as `manager.reset()`
  // does below. Its loads go out during construction, so an outcome meant for the first load of a
  // kind must be set before this call.
  std::unique_ptr<AdMobManager> Build() { return std::make_unique<AdMobManager>(AppConfiguration()); }
  // Lets every load issued so far answer.
  void LetLoadsAnswer() { Advance(adnetworks::kLoadSeconds + 0.05); }
};

TEST_F(AdMobManagerTest, BuildingIssuesThreeLoadsEachWithTheEightStepRequest) {
  auto manager = Build();
  EXPECT_EQ(mobile().initializedAppIds(), std::vector<std::string>{ads::config::kAppAdMob.app_id});

  const std::vector<std::string> eight_steps = {
      "AddTestDevice(\"SIMULATOR\")", "AddTestDevice(\"\")",
      "AddKeyword(\"game\")",         "SetGender(Male)",
      "SetBirthday(1985-01-01)",      "TagForChildDirectedTreatment(false)",
      "AddExtra(\"color_bg\", \"9B30FF\")", "Build()"};
  // The size check guards the indexing below it. When it fails, ASSERT_EQ leaves only this lambda,
  // and the test goes on after the call.
  auto check = [&](std::size_t first) {
    const auto& loads = mobile().loads();
    ASSERT_EQ(loads.size(), first + 3);
    const AdKind kinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo};
    const std::string units[] = {ads::config::kAppAdMob.banner_id, ads::config::kAppAdMob.interstitial_id,
                                 ads::config::kAppAdMob.video_reward_id};
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& load = loads[first + i];
      SCOPED_TRACE(adnetworks::mobile_ads::AdKindName(kinds[i]));
      EXPECT_EQ(load.kind, kinds[i]);
      EXPECT_EQ(load.unit_id, units[i]);
      EXPECT_EQ(load.request.steps(), eight_steps);
      // The steps above prove which calls were made and in what order; the getters from here on
      // prove the values those calls left in the request.
      EXPECT_EQ(load.request.testDevices(), (std::vector<std::string>{"SIMULATOR", ""}));
      EXPECT_EQ(load.request.keywords(), std::vector<std::string>{"game"});
      EXPECT_EQ(load.request.gender(), adnetworks::mobile_ads::Gender::Male);
      EXPECT_EQ(load.request.birthday(), (adnetworks::mobile_ads::Date{1985, 1, 1}));
      EXPECT_EQ(load.request.childDirected(), false);
      EXPECT_EQ(load.request.extras(), (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
    }
  };
  // Loads 0 to 2 come from building and 3 to 5 from the second request. Both rounds must have the
  // same kinds, units and steps in the same order.
  check(0);
  manager->AdMobRequest();
  check(3);
  EXPECT_EQ(engine().FindObject("AdMobListenerService"), nullptr) << "the listener is not made by building";
}

// A session of any length: the network keeps its recent loads and counts
// every one.
TEST_F(AdMobManagerTest, ManyLoadsKeepTheRecentOnesAndCountEveryOne) {
  auto manager = Build();
  const std::size_t banners = adnetworks::mobile_ads::MobileAdsNetwork::kKeptLoads;
  // As many requests as the log keeps push out exactly the three loads made by building. One of
  // those was a banner, hence `banners + 1` in the count but only `banners` entries in the log.
  for (std::size_t i = 0; i < banners; ++i) manager->adMobBanner->RequestAds();
  EXPECT_EQ(mobile().LoadCount(AdKind::Banner), banners + 1);
  EXPECT_EQ(mobile().LoadCount(AdKind::Interstitial), 1u);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 1u);
  const auto& loads = mobile().loads();
  ASSERT_EQ(loads.size(), banners);
  EXPECT_EQ(loads.total(), banners + 3);
  for (const auto& load : loads) EXPECT_EQ(load.kind, AdKind::Banner) << "the first three loads are only counted";
}

TEST_F(AdMobManagerTest, ShowBannerLoadsAgainAndShowsAStripAtTheBottomMarkedAsATestAd) {
  auto manager = Build();
  manager->adMobBanner->ShowBanner();
  // One load from building and one from `ShowBanner`, which requests a new ad although the first
  // is still on its way.
  EXPECT_EQ(mobile().LoadCount(AdKind::Banner), 2u);
  EXPECT_FALSE(OnScreen("AdBanner")) << "nothing to show before a load answers";

  LetLoadsAnswer();
  ASSERT_TRUE(OnScreen("AdBanner"));
  engine::HostObject& strip = Find("AdBanner");
  EXPECT_EQ(strip.position().y, 0);
  EXPECT_EQ(strip.size().x, 1280);
  EXPECT_EQ(strip.position().x, 640);
  // With a start position of 0, `rfind` can match only at index 0, so this tests that the text
  // begins with "Test Ad".
  EXPECT_EQ(Find("AdBannerText").GetComponent<engine::Text>()->text().rfind("Test Ad", 0), 0u);

  manager->adMobBanner->HideBanner();
  EXPECT_FALSE(OnScreen("AdBanner"));
  EXPECT_EQ(mobile().LoadCount(AdKind::Banner), 2u) << "hiding loads nothing";
}

TEST_F(AdMobManagerTest, ShowInterstitialShowsALoadedOneOrRequestsOne) {
  auto manager = Build();
  ads_testing::Subscriber& owner = subscriber;
  std::vector<std::string> events;
  AdMobInterstitail::onAdOpening.Add(&owner, [&] { events.push_back("opening"); });
  AdMobInterstitail::onAdClosed.Add(&owner, [&] { events.push_back("closed"); });

  // Nothing loaded yet: one request, nothing shown.
  manager->adMobInterstitail->ShowInterstitial();
  EXPECT_EQ(mobile().LoadCount(AdKind::Interstitial), 2u);
  EXPECT_FALSE(OnScreen("AdInterstitial"));

  LetLoadsAnswer();
  ASSERT_TRUE(manager->adMobInterstitail->IsLoaded());
  manager->adMobInterstitail->ShowInterstitial();
  EXPECT_EQ(mobile().LoadCount(AdKind::Interstitial), 2u) << "a loaded interstitial is shown without a request";
  Advance(0.2);
  ASSERT_TRUE(OnScreen("AdInterstitial"));
  EXPECT_EQ(events, std::vector<std::string>{"opening"});
  // Two interstitial loads were issued before this show, by building and by the first
  // `ShowInterstitial`, yet one show leaves nothing loaded: loads do not pile up into a stock of
  // ads.
  EXPECT_FALSE(manager->adMobInterstitail->IsLoaded()) << "an interstitial is shown once";

  Tap("AdInterstitialClose");
  Advance(0.2);
  EXPECT_FALSE(OnScreen("AdInterstitial"));
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
  // Gives a request triggered by closing time to turn up before the count is read.
  Advance(3);
  EXPECT_EQ(mobile().LoadCount(AdKind::Interstitial), 2u) << "closing requests nothing";
}

// Three banner loads in turn: failed, loaded, failed. The flag turns true with the success, and
// the last failure must not turn it back.
TEST_F(AdMobManagerTest, AFailedBannerLoadAfterASuccessfulOneKeepsIsShowFirst) {
  mobile().SetNextLoad(AdKind::Banner, {false, "Network error"});
  auto manager = Build();
  std::vector<std::string> failures;
  AdMobBanner::onAdFailedToLoad.Add(&subscriber, [&](const auto& args) { failures.push_back(args.Message); });

  LetLoadsAnswer();
  EXPECT_FALSE(manager->adMobBanner->isShowFirst);
  EXPECT_EQ(failures, std::vector<std::string>{"Network error"});

  manager->adMobBanner->RequestAds();
  LetLoadsAnswer();
  EXPECT_TRUE(manager->adMobBanner->isShowFirst);

  // `ShowBanner` issues a load of its own, and this failure is meant for that one, so it has to be
  // set first.
  mobile().SetNextLoad(AdKind::Banner, {false, "No fill"});
  manager->adMobBanner->ShowBanner();
  LetLoadsAnswer();
  EXPECT_TRUE(manager->adMobBanner->isShowFirst);
  EXPECT_EQ(failures, (std::vector<std::string>{"Network error", "No fill"}));
  EXPECT_TRUE(OnScreen("AdBanner")) << "a failed load keeps the ad already shown";
}

TEST_F(AdMobManagerTest, ListenerServiceRequestsEveryFiveSecondsUntilAVideoLoads) {
  mobile().SetNextLoad(AdKind::RewardedVideo, {false, "No fill"});
  auto manager = Build();
  LetLoadsAnswer();
  ASSERT_FALSE(manager->adMobVideoAds->IsLoaded());
  // The first failure was used up by the load from building. This one is for the listener's first
  // request, so that it has to poll again; the request after that has no failure set and loads.
  mobile().SetNextLoad(AdKind::RewardedVideo, {false, "No fill"});

  manager->StartAdMobListenerService();
  manager->StartAdMobListenerService();  // replaces the first routine
  engine::HostObject* host = engine().FindObject("AdMobListenerService");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->parent(), &engine().persistentRoot());

  Advance(4.9);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 1u) << "the first request comes 5 s after the start";
  Advance(0.2);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 2u) << "one routine, one request";
  Advance(5);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 3u) << "the failed load is followed by another request";
  LetLoadsAnswer();
  ASSERT_TRUE(manager->adMobVideoAds->IsLoaded());
  // Once a wait has begun, the listener ends it with a request before it looks for a loaded video
  // again. The wait that started with the request at 10 s, while that load was under way,
  // therefore still leads to a fourth request at 15 s, and only then does the polling stop.
  Advance(12);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 4u) << "the request after the load finds it loaded and ends";
  Advance(12);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 4u);
}

TEST_F(AdMobManagerTest, ListenerServiceStartAndStopEdges) {
  auto manager = Build();
  // Stopping first makes the service and stops nothing.
  manager->StopAdMobListenerService();
  EXPECT_NE(engine().FindObject("AdMobListenerService"), nullptr);

  // A video already loaded ends the routine at once, with no request.
  LetLoadsAnswer();
  ASSERT_TRUE(manager->adMobVideoAds->IsLoaded());
  manager->StartAdMobListenerService();
  // Long enough for two polling rounds, at 5 s and 10 s, had the routine kept running.
  Advance(11);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 1u);

  // A stop ends a running routine.
  mobile().SetNextLoad(AdKind::RewardedVideo, {false, "No fill"});
  // Requested while a video is still loaded, so that this load fails and the show below uses up
  // the loaded one. Together they leave no video loaded.
  manager->adMobVideoAds->RequestRewardVideoAds();
  manager->adMobVideoAds->ShowRewardVideoAds();  // shows the loaded one
  LetLoadsAnswer();
  Tap("AdRewardedVideoClose");  // skipped: no reward, so nothing restarts the listener
  // With a video loaded the routine would end by itself, and the unchanged count below would say
  // nothing about the stop.
  ASSERT_FALSE(manager->adMobVideoAds->IsLoaded());
  manager->StartAdMobListenerService();
  manager->StopAdMobListenerService();
  Advance(11);
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 2u);
}

TEST_F(AdMobManagerTest, ARewardIsForwardedAndStartsTheListener) {
  auto manager = Build();
  LetLoadsAnswer();
  std::vector<std::string> events;
  AdMobVideoAds::onVideoOpened.Add(&subscriber, [&] { events.push_back("opened"); });
  AdMobVideoAds::onVideoStarted.Add(&subscriber, [&] { events.push_back("started"); });
  AdMobVideoAds::onVideoRewarded.Add(&subscriber, [&](const adnetworks::mobile_ads::Reward& r) {
    // The cast to int makes the amount print as 10, without decimal places.
    events.push_back("rewarded " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
  });
  AdMobVideoAds::onVideoClosed.Add(&subscriber, [&] { events.push_back("closed"); });

  manager->adMobVideoAds->ShowRewardVideoAds();
  Advance(0.2);
  ASSERT_TRUE(OnScreen("AdRewardedVideo"));
  EXPECT_EQ(Find("AdRewardedVideoCloseLabel").GetComponent<engine::Text>()->text(), "Skip");
  Advance(adnetworks::kRewardedSeconds);
  EXPECT_EQ(Find("AdRewardedVideoCloseLabel").GetComponent<engine::Text>()->text(), "Close");
  Tap("AdRewardedVideoClose");
  Advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "started", "rewarded coins 10", "closed"}));
  EXPECT_FALSE(OnScreen("AdRewardedVideo"));

  // The reward started the listener: a request 5 s later.
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 1u);
  Advance(5);
  // A listener that finds a video loaded at its start makes no request, so this second load also
  // shows that the watched video no longer counts as loaded.
  EXPECT_EQ(mobile().LoadCount(AdKind::RewardedVideo), 2u);
}

TEST_F(AdMobManagerTest, SkippingTheRewardedVideoPaysNothing) {
  auto manager = Build();
  LetLoadsAnswer();
  int rewards = 0;
  int closed = 0;
  AdMobVideoAds::onVideoRewarded.Add(&subscriber, [&](const auto&) { ++rewards; });
  AdMobVideoAds::onVideoClosed.Add(&subscriber, [&] { ++closed; });
  manager->adMobVideoAds->ShowRewardVideoAds();
  Advance(1);
  Tap("AdRewardedVideoClose");
  // Waits past the full length of the video, so that a reward still timed from its opening would
  // have come by now.
  Advance(adnetworks::kRewardedSeconds + 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdMobManagerTest, ClassWideCallbacksHearBothManagers) {
  auto app = Build();
  auto second = Build();
  int banner_closed = 0;
  int video_loaded = 0;
  AdMobBanner::onAdClosed.Add(&subscriber, [&] { ++banner_closed; });
  AdMobVideoAds::onVideoLoaded.Add(&subscriber, [&] { ++video_loaded; });
  LetLoadsAnswer();
  // Two loads on the one shared video object, each heard by both wrappers.
  EXPECT_EQ(video_loaded, 4);

  // A tap on each banner in turn: opening, leaving, and closed on return.
  for (auto* manager : {app.get(), second.get()}) {
    manager->adMobBanner->ShowBanner();
    LetLoadsAnswer();
    backend().QueueTap({640, 10});  // the strip on screen
    Frame();
    Advance(adnetworks::kReturnFromClickSeconds + 0.2);
    // Hidden before the next round, so that the strip tapped at the same point then belongs to the
    // other manager.
    manager->adMobBanner->HideBanner();
  }
  // Each tap closes one banner and is heard once, giving 2. Unlike the video, the banner is not
  // one object shared by both managers.
  EXPECT_EQ(banner_closed, 2);
}

TEST_F(AdMobManagerTest, NothingRunsForAManagerThatIsGone) {
  // Loads in flight, an interstitial on screen and the listener polling,
  // then the manager goes: nothing may reach it or its wrappers.
  auto manager = Build();
  int heard = 0;
  AdMobBanner::onAdLoaded.Add(&subscriber, [&] { ++heard; });
  LetLoadsAnswer();
  manager->adMobInterstitail->ShowInterstitial();
  manager->AdMobRequest();
  manager->adMobVideoAds->ShowRewardVideoAds();
  manager->StartAdMobListenerService();
  Frame();
  ASSERT_TRUE(OnScreen("AdInterstitial"));
  // The load from building has been counted by now. From here on only events that arrive after the
  // manager is gone may raise the count.
  heard = 0;

  manager.reset();
  // Covers the answers to the loads in flight as well as the listener's rounds at 5 s and 10 s.
  Advance(12);
  // The handler's owner, the subscriber, is still alive, so a count of 0 means that no event was
  // sent, not that the handler had been dropped.
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(OnScreen("AdInterstitial"));
  EXPECT_FALSE(OnScreen("AdBanner"));
  // Stricter than the check above, which an object that is merely inactive would pass too: the
  // strip itself must be gone.
  EXPECT_EQ(engine().FindObject("AdBanner"), nullptr);
  EXPECT_EQ(mobile().pendingEvents(), 0u);
}

TEST_F(AdMobManagerTest, AHandlerOfADestroyedComponentIsNeverCalled) {
  struct Listener : engine::Component {
    // Points to a counter on the test's stack, which can still be read after the component has
    // been destroyed.
    int* calls = nullptr;
  };
  int calls = 0;
  engine::HostObject& host = engine().CreateObject("Listener");
  Listener& listener = host.AddComponent<Listener>();
  listener.calls = &calls;
  AdMobBanner::onAdLoaded.Add(&listener, [&listener] { ++*listener.calls; });

  auto manager = Build();
  engine::HostObject::Destroy(&host);
  // Lets the pending destruction finish before the load answers. The handler holds a reference to
  // the component, so a call after this point would reach a dead object.
  Frame();
  LetLoadsAnswer();
  EXPECT_EQ(calls, 0);
  // Proves that the banner load did succeed, so the count of 0 is not just the result of an answer
  // that never came.
  EXPECT_TRUE(manager->adMobBanner->isShowFirst);
}

}  // namespace
