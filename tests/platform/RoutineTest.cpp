/*
 * Checks on which frame waits and routines run, and what ends them early: a call to Stop, the end
 * of the owner, or a screen load that takes the owner away. The tests move time by hand with Frame
 * and Advance, so the expected frame numbers are exact.
 */
#include <gtest/gtest.h>

#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;

class RoutineTest : public testing_support::HeadlessTest {};

TEST_F(RoutineTest, WaitOfZeroRunsOnALaterFrameNeverInTheCall) {
  HostObject& owner = engine().CreateObject("owner");
  int runs = 0;
  engine::RoutineHandle h = engine::StartWait(owner, 0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(h.running());
  Frame();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(h.running());
  Frame();
  EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, WaitEndsOnTheFirstFrameAtOrAfterItsTime) {
  struct Case {
    float seconds;
    int frame;  // at 60 frames per second
  };
  // The frame is the time multiplied by 60 and rounded up: 0.35 gives 21 and 0.01 gives 0.6, so
  // frame 1. As a float 1.2 is slightly too large, yet it must still end on frame 72 and not 73.
  for (Case c : {Case{0.35f, 21}, Case{1.0f, 60}, Case{1.2f, 72}, Case{0.01f, 1}}) {
    HostObject& owner = engine().CreateObject("owner");
    const std::uint64_t start = engine().frameCount();
    std::uint64_t ran_at = 0;
    engine::RoutineHandle h = engine::StartWait(owner, c.seconds, [&] { ran_at = engine().frameCount(); });
    Advance(2.0);
    EXPECT_EQ(ran_at - start, static_cast<std::uint64_t>(c.frame)) << c.seconds << " s";
  }
}

TEST_F(RoutineTest, StoppedWaitNeverRuns) {
  HostObject& owner = engine().CreateObject("owner");
  bool ran = false;
  engine::RoutineHandle h = engine::StartWait(owner, 0.5f, [&] { ran = true; });
  Advance(0.25);
  h.Stop();
  h.Stop();  // stopping twice is harmless
  Advance(1.0);
  EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, WaitDiesWithItsOwner) {
  struct Counter : engine::Component {
    int hits = 0;
  };
  HostObject& owner = engine().CreateObject("owner");
  Counter& counter = owner.AddComponent<Counter>();
  // The callback writes into a component of the owner, so it may run only while the owner exists.
  engine::RoutineHandle h = engine::StartWait(owner, 0.2f, [&counter] { ++counter.hits; });
  HostObject::Destroy(&owner);
  Advance(0.5);  // would write into freed memory if the wait outlived its owner
  EXPECT_FALSE(h.running());
  h.Stop();
}

TEST_F(RoutineTest, RoutineStepsOncePerFrameAfterEachWait) {
  HostObject& owner = engine().CreateObject("owner");
  std::vector<std::uint64_t> frames;
  int steps = 0;
  engine::RoutineHandle h = engine::StartRoutine(owner, [&]() -> std::optional<float> {
    frames.push_back(engine().frameCount());
    // An empty result ends the routine, while 0.0f asks for the next step on the following frame.
    if (++steps == 4) return std::nullopt;
    return 0.0f;
  });
  EXPECT_EQ(frames.size(), 1u) << "the first step runs inside the call";
  // A tenth of a second is six frames, more than the three steps left, so a step too many would
  // show up in the list.
  Advance(0.1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2, 3}));
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, ScreenLoadDropsScreenWaitsAndKeepsPersistentOnes) {
  engine().RegisterScreen("A", [](HostObject& root) { root.CreateChild("local"); });
  engine().LoadScreen("A");
  Frame();
  HostObject& keeper = engine().CreateObject("keeper");
  engine::DontDestroyOnLoad(keeper);
  int local_runs = 0;
  int kept_runs = 0;
  // The second load builds a new "local", but a wait belongs to the object it was started on and
  // does not pass to a namesake.
  engine::RoutineHandle a = engine::StartWait(Find("local"), 0.3f, [&] { ++local_runs; });
  engine::RoutineHandle b = engine::StartWait(keeper, 0.3f, [&] { ++kept_runs; });
  engine().LoadScreen("A");
  Advance(1.0);
  EXPECT_EQ(local_runs, 0);
  EXPECT_EQ(kept_runs, 1);
}

}  // namespace
