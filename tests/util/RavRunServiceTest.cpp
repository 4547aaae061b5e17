/*
 * Checks a service that runs delayed actions and repeating routines on one persistent engine
 * object. Work given to the service alone survives a screen load, while work tied to an owner is
 * dropped with that owner. The tests load screens between starting an action and its due time to
 * tell the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"
#include "util/RavRunService.h"

namespace {

using engine::HostObject;
using util::RavRunService;

class RavRunServiceTest : public testing_support::HeadlessTest {
 protected:
  // Screen A has a Panel and B has none, so loading B after A destroys the panel. The lambda can
  // name Panel before its declaration because member function bodies are compiled as if the class
  // were complete.
  RavRunServiceTest() {
    engine().RegisterScreen("A", [](HostObject& root) { root.CreateChild("panel").AddComponent<Panel>(); });
    engine().RegisterScreen("B", [](HostObject& root) { root.CreateChild("other"); });
  }
  struct Panel : engine::Component {
    int hits = 0;
  };
  // Adds a frame after the load, so the tests go on with the new screen in place.
  void Load(const std::string& screen) {
    engine::LoadScreen(screen);
    Frame();
  }
};

TEST_F(RavRunServiceTest, ActionsRunOnceAfterTheirWaitAndNeverInTheCall) {
  const double t0 = engine::Time();
  std::vector<std::pair<std::string, double>> runs;
  // Uses the default wait of 0.35 s. The three actions are started out of order on purpose: they
  // must run by due time, not by starting order.
  RavRunService::Instance().WaittingForAction([&] { runs.emplace_back("default", engine::Time() - t0); });
  RavRunService::Instance().WaittingForAction(0.5f, [&] { runs.emplace_back("half", engine::Time() - t0); });
  RavRunService::Instance().WaittingForAction(0, [&] { runs.emplace_back("zero", engine::Time() - t0); });
  RavRunService::Instance().WaittingForAction(0.2f, nullptr);  // an empty action waits and ends
  EXPECT_TRUE(runs.empty());
  Advance(1.0);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].first, "zero");
  EXPECT_NEAR(runs[0].second, 1.0 / 60, 1e-6) << "a wait of 0 runs on the next frame";
  EXPECT_EQ(runs[1].first, "default");
  EXPECT_NEAR(runs[1].second, 0.35, 1e-6);
  EXPECT_EQ(runs[2].first, "half");
  EXPECT_NEAR(runs[2].second, 0.5, 1e-6);
}

TEST_F(RavRunServiceTest, InstanceIsOnePersistentObjectMadeAgainWhenDestroyed) {
  RavRunService& first = RavRunService::Instance();
  EXPECT_EQ(&RavRunService::Instance(), &first);
  EXPECT_EQ(first.host().name(), "ObuRunService");
  EXPECT_EQ(first.host().root(), &engine().persistentRoot());
  Load("A");
  EXPECT_EQ(&RavRunService::Instance(), &first) << "kept across screen loads";

  HostObject::Destroy(&first.host());
  // Asked for before the frame that completes the destruction, while the old object may still
  // exist.
  RavRunService& marked = RavRunService::Instance();  // marked for destruction counts as gone
  EXPECT_NE(&marked, &first);
  Frame();
  EXPECT_EQ(&RavRunService::Instance(), &marked);
  // The lookup by name must find the replacement and not the destroyed host.
  EXPECT_EQ(engine().FindObject("ObuRunService"), &marked.host());
}

TEST_F(RavRunServiceTest, DelayedActionStartedBeforeAScreenLoadRunsAfterIt) {
  Load("A");
  std::string ran_on;
  // The screen name is read when the action runs, so it tells which screen was current then.
  RavRunService::Instance().WaittingForAction([&] { ran_on = engine().screenName(); });
  engine::LoadScreen("B");
  Advance(0.5);
  EXPECT_EQ(ran_on, "B");
}

TEST_F(RavRunServiceTest, OwnedActionIsDroppedWhenItsScreenIsUnloaded) {
  // Under AddressSanitizer this also shows that nothing touches the freed
  // panel.
  Load("A");
  Panel& panel = *Find("panel").GetComponent<Panel>();
  bool ran = false;
  auto touch_panel = [&ran, p = &panel] {
    ran = true;
    ++p->hits;
  };
  // Waits the default 0.35 s, so after 0.2 s just the 0.1 s action has run and hits is 1. This one
  // is still pending when screen B removes its owner.
  RavRunService::Instance().WaittingForAction(panel, touch_panel);
  RavRunService::Instance().WaittingForAction(panel, 0.1f, touch_panel);
  RavRunService::Instance().WaittingForAction(panel, nullptr);
  Advance(0.2);
  EXPECT_TRUE(ran) << "runs while its owner lives";
  EXPECT_EQ(panel.hits, 1);

  ran = false;
  engine::LoadScreen("B");
  Advance(0.5);
  EXPECT_FALSE(ran);
}

TEST_F(RavRunServiceTest, RoutinesRunOnTheServiceAcrossScreenLoadsAndStopOnRequest) {
  Load("A");
  int forever = 0;
  int stoppable = 0;
  // The returned number is the wait in seconds before the next step, so 0.1 gives about ten steps
  // a second.
  RavRunService::Instance().RunRoutine([&]() -> std::optional<float> {
    ++forever;
    return 0.1f;
  });
  engine::RoutineHandle handle = RavRunService::Instance().RunBackRoutine([&]() -> std::optional<float> {
    ++stoppable;
    return 0.1f;
  });
  EXPECT_EQ(forever, 1) << "the first step runs in the call";
  Load("B");
  Advance(0.5);
  // Half a second at 0.1 s a step is about five steps, on top of the one made in the call.
  EXPECT_GE(forever, 5);
  EXPECT_TRUE(handle.running());
  // Taken just before the stop, so a single later step would show.
  const int at_stop = stoppable;
  handle.Stop();
  Advance(0.5);
  EXPECT_EQ(stoppable, at_stop);
  EXPECT_GE(forever, 10);
}

}  // namespace
