/*
 * Checks timed motions by recording each progress value with the game time at which it arrives.
 * Play reports progress from 0 to 1 on an element, under a kind such as "deal"; the speed setting
 * shortens the times or skips straight to the end. The rule behind the tests is that a motion
 * reaches progress 1 unless its element is destroyed, whether it runs out, is replaced by one of
 * the same kind or is finished early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HostObject.h"
#include "support/HeadlessTest.h"
#include "util/AnimationConstants.h"
#include "util/Motion.h"

namespace {

using engine::HostObject;
using util::Motion;
using util::MotionSpeed;

class MotionTest : public testing_support::HeadlessTest {
 protected:
  Motion& motion() { return Motion::Get(); }
};

// Each speed: when a motion of 0.5 s after a delay of 0.25 s (at normal
// speed) begins and ends, and whether it is ever seen part way.
TEST_F(MotionTest, TheSpeedDividesEveryTimeAndOffShowsTheEndAtOnce) {
  struct Case {
    MotionSpeed speed;
    double begins, ends;  // game seconds from the start
  };
  // Both the delay and the duration are divided by this factor, so the end moves from 0.75 s to
  // 0.75 s over the factor.
  const float fast = util::anim::kFastFactor;
  const Case cases[] = {
      {MotionSpeed::Normal, 0.25, 0.75}, {MotionSpeed::Fast, 0.25 / fast, 0.75 / fast}, {MotionSpeed::Off, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(util::MotionSpeedName(c.speed));
    motion().SetSpeed(c.speed);
    HostObject& card = engine().CreateObject("card");
    std::vector<std::pair<double, float>> seen;  // (time, progress)
    int begun = 0;
    const double start = engine().time();
    // The braces hold the duration and then the delay. The first function receives the progress;
    // the second is called when the delay is over.
    motion().Play(
        card, "deal", {0.5f, 0.25f}, [&](float p) { seen.emplace_back(engine().time() - start, p); }, [&] { ++begun; });
    if (c.speed == MotionSpeed::Off) {
      // With the speed off, the end state is set inside the call to Play, before any frame has
      // passed.
      EXPECT_EQ(seen, (std::vector<std::pair<double, float>>{{0, 1.0f}})) << "the end at once, nothing else";
      EXPECT_EQ(begun, 0) << "nothing begins: no sound for a card that never flies";
      EXPECT_FALSE(motion().IsMoving(card));
      continue;
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), (std::pair<double, float>{0, 0.0f})) << "its start shows while it waits";
    EXPECT_TRUE(motion().IsMoving(card, "deal"));
    Advance(1);
    EXPECT_EQ(begun, 1);
    // The second entry is the first call after the one made by Play, so nothing is reported during
    // the delay. Times land on frames, hence the tolerance of one frame.
    EXPECT_NEAR(seen[1].first, c.begins, 1.0 / 60 + 1e-6) << "begins after the delay";
    EXPECT_EQ(seen.back().second, 1.0f);
    EXPECT_NEAR(seen.back().first, c.ends, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(motion().IsMoving(card));
    // Removes the card before the next speed is tried.
    HostObject::Destroy(&card);
    Frame();
  }
}

TEST_F(MotionTest, FinishAndANewMotionOfTheSameKindLeaveTheEndState) {
  motion().SetSpeed(MotionSpeed::Normal);
  HostObject& card = engine().CreateObject("card");
  std::vector<std::string> ends;
  // Records a name just when progress reaches exactly 1, so the list gives the order in which
  // motions ended.
  auto track = [&](std::string name) {
    return [&ends, name](float p) {
      if (p == 1) ends.push_back(name);
    };
  };
  motion().Play(card, "deal", {1}, track("deal"));
  // Has a delay of 1 s, so it is still waiting when Finish is called below.
  motion().Play(card, "turn", {1, 1}, track("turn"));
  Advance(0.1);
  motion().Play(card, "deal", {1}, track("second deal"));
  EXPECT_EQ(ends, std::vector<std::string>{"deal"}) << "the first deal ended before the second began";
  // The replaced deal has left the list; the turn, being of another kind, was not disturbed.
  ASSERT_EQ(motion().moving().size(), 2u);
  EXPECT_EQ(motion().moving()[0].kind, "turn") << "oldest first";

  // Without a kind, Finish ends the card's motions from oldest to newest, including the turn that
  // has not begun.
  motion().Finish(card);
  EXPECT_EQ(ends, (std::vector<std::string>{"deal", "turn", "second deal"}));
  EXPECT_TRUE(motion().moving().empty());
  Advance(2);
  EXPECT_EQ(ends.size(), 3u) << "a finished motion plays no more";
}

// A motion's function touches its element; once the element is gone it is
// never called, neither by the frames nor by Finish (run under ASan).
TEST_F(MotionTest, AMotionDiesWithItsElement) {
  motion().SetSpeed(MotionSpeed::Normal);
  struct Card : engine::Component {
    float progress = 0;
  };
  HostObject& host = engine().CreateObject("card");
  Card& card = host.AddComponent<Card>();
  int calls = 0;
  motion().Play(host, "deal", {1}, [&calls, &card](float p) {
    ++calls;
    card.progress = p;  // freed memory once the host is gone
  });
  Advance(0.2);
  HostObject::Destroy(&host);
  Frame();
  // Counted after the frame that completes the destruction, so calls made up to that point do not
  // matter.
  const int before = calls;
  Advance(1);
  EXPECT_EQ(calls, before);
  EXPECT_TRUE(motion().moving().empty());
}

TEST(MotionSpeedTest, NamesReadBack) {
  for (MotionSpeed s : {MotionSpeed::Normal, MotionSpeed::Fast, MotionSpeed::Off}) {
    MotionSpeed read = MotionSpeed::Off;
    EXPECT_TRUE(util::ParseMotionSpeed(util::MotionSpeedName(s), read));
    EXPECT_EQ(read, s);
  }
  // Starts from a value other than the default to show that a failed parse leaves the output
  // alone.
  MotionSpeed unchanged = MotionSpeed::Fast;
  EXPECT_FALSE(util::ParseMotionSpeed("slow", unchanged));
  EXPECT_EQ(unchanged, MotionSpeed::Fast);
}

}  // namespace
