/*
 * Checks the easing curves on their own, then drives tweens through simulated time and reads the
 * values they write to their objects. Most tests start one or more tweens, advance to chosen
 * moments and compare with values worked out by hand, using exact equality where a tween must land
 * on its target. The rest deal with lifetime: cancelling, destroying the host, changing screens,
 * and starting or cancelling tweens from inside a completion. Completions capture the tests'
 * locals by reference, so those locals must outlive the time being advanced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/tween/TweenSystem.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;
using engine::Vec2;
using engine::Vec3;
using tween::Ease;
using tween::TweenSystem;

class TweenTest : public testing_support::HeadlessTest {
 protected:
  TweenSystem& tweens() { return TweenSystem::Get(); }
  HostObject& Object(const std::string& name = "box") { return engine().CreateObject(name); }
};

// Compares each component within 1e-4, for values partway along a curve where float rounding rules
// out equality.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The back curves leave the range from 0 to 1, which
// is why InOutBack is negative at 0.25 and OutBack is above 1 at 0.5.
TEST(EaseTest, CurvesAtKeyPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Expected values from Penner's equations worked by hand (back overshoot
  // 1.70158, elastic period 0.3).
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.25f, 0.4375f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::InOutBack, 0.5f, 0.5f},     {Ease::OutBack, 0.5f, 1.08770f},
      {Ease::OutElastic, 0.1f, 1.25f},   {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InQuad, 0.5f, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;

  // Whatever a curve does in between, it has to begin at 0 and end at 1, and fractions outside
  // that range are held at the nearer end; otherwise a frame that overshoots the duration would
  // carry the value past its target.
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutBack, Ease::OutBack, Ease::OutElastic, Ease::InOutBounce,
                 Ease::InElastic, Ease::InOutSine}) {
    EXPECT_NEAR(tween::Evaluate(e, 0), 0, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(tween::Evaluate(e, 1), 1, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(tween::Evaluate(e, -3), 0, 1e-5) << "clamped below";
    EXPECT_NEAR(tween::Evaluate(e, 7), 1, 1e-5) << "clamped above";
  }
}

TEST_F(TweenTest, ScaleMovesAlongTheCurveAndEndsExactlyOnTheTarget) {
  HostObject& box = Object();
  int completions = 0;
  // The box starts at scale 1, so half of the 0.5 s gives 1 + (2 - 1) / 2 = 1.5 in x and 2 in y,
  // while z has nowhere to go.
  tweens().Scale(box, {2, 3, 1}, 0.5f).SetOnComplete([&] { ++completions; });
  EXPECT_TRUE(tweens().IsTweening(box));
  Advance(0.25);
  ExpectNear(box.localScale(), {1.5f, 2, 1}, "halfway, linear by default");
  Advance(0.25);
  EXPECT_EQ(box.localScale(), (Vec3{2, 3, 1}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens().IsTweening(box));
  // Time goes on after the end to show that the completion is not called a second time.
  Advance(0.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MovesEachPositionKind) {
  struct Case {
    std::string name;
    std::function<tween::Tween(TweenSystem&, HostObject&)> start;
    std::function<Vec3(const HostObject&)> read;
    Vec3 target;
  };
  // Each start function is paired with the getter of the same space, so the target can be compared
  // directly with what is read.
  const std::vector<Case> cases = {
      {"world", [](TweenSystem& t, HostObject& o) { return t.Move(o, {700, 500, 2}, 0.2f); },
       [](const HostObject& o) { return o.position(); }, {700, 500, 2}},
      {"local", [](TweenSystem& t, HostObject& o) { return t.MoveLocal(o, {-30, 40, 0}, 0.2f); },
       [](const HostObject& o) { return o.localPosition(); }, {-30, 40, 0}},
      {"anchored", [](TweenSystem& t, HostObject& o) { return t.MoveAnchored(o, Vec2{12, -18}, 0.2f); },
       [](const HostObject& o) { return Vec3{o.anchoredPosition().x, o.anchoredPosition().y, 0}; }, {12, -18, 0}},
  };
  for (const Case& c : cases) {
    HostObject& parent = Object("parent");
    // An offset and doubled parent keeps the three spaces apart: a local x of -30 lies 60 to the
    // left of the parent in world units. A tween writing into the wrong space would miss its
    // target.
    parent.SetAnchoredPosition({100, 50});
    parent.SetLocalScale({2, 2, 1});
    HostObject& child = parent.CreateChild("child");
    child.SetAnchoredPosition({5, 5});
    c.start(tweens(), child).SetEase(Ease::OutQuad);
    Advance(0.2);
    ExpectNear(c.read(child), c.target, c.name);
    EXPECT_FALSE(tweens().IsTweening(child)) << c.name;
  }
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsTheStartValueWhenItBegins) {
  HostObject& box = Object();
  bool done = false;
  tweens().Scale(box, {3, 3, 3}, 0.2f).SetDelay(0.3f).SetOnComplete([&] { done = true; });
  Advance(0.1);
  EXPECT_TRUE(tweens().IsTweening(box)) << "a delayed tween counts as tweening";
  box.SetLocalScale({2, 2, 2});  // changed during the delay: the tween starts from here
  // Reaches 0.3 s, the end of the delay, where the value must still be the one set above. At 0.4 s
  // half of the 0.2 s has passed, giving (2 + 3) / 2 = 2.5; a start value read at creation would
  // give 2.
  Advance(0.2);
  EXPECT_EQ(box.localScale(), (Vec3{2, 2, 2}));
  Advance(0.1);
  ExpectNear(box.localScale(), {2.5f, 2.5f, 2.5f}, "halfway after the delay");
  EXPECT_FALSE(done);
  Advance(0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(box.localScale(), (Vec3{3, 3, 3}));
}

TEST_F(TweenTest, PingPongLegsGoThereAndBackWithoutEnd) {
  HostObject& box = Object();
  bool completed = false;
  box.SetAnchoredPosition({0, 0});
  tweens().MoveAnchored(box, Vec2{100, 0}, 0.5f).SetLoopPingPong().SetOnComplete([&] { completed = true; });
  struct Sample {
    double at;  // seconds since the start
    float x;
  };
  // Each leg lasts the given time: out in the even legs, back in the odd ones.
  const Sample samples[] = {{0.25, 50}, {0.5, 100}, {0.75, 50}, {1.0, 0}, {1.25, 50}, {1.5, 100}, {2.1, 20}};
  double now = 0;
  for (const Sample& s : samples) {
    // Advance takes a step, not a point in time, so the samples must be in ascending order.
    Advance(s.at - now);
    now = s.at;
    EXPECT_NEAR(box.anchoredPosition().x, s.x, 1e-3) << "at " << s.at << " s";
  }
  Advance(10);
  EXPECT_TRUE(tweens().IsTweening(box));
  EXPECT_FALSE(completed) << "an endless loop never completes";
}

TEST_F(TweenTest, CancelStopsEveryTweenOfTheObjectWithoutCompletions) {
  HostObject& box = Object();
  HostObject& other = Object("other");
  int completions = 0;
  tweens().Scale(box, {2, 2, 2}, 0.4f).SetOnComplete([&] { ++completions; });
  // The delay puts the two tweens of the box at different stages when they are cancelled at 0.2 s:
  // one is half way, the other has only recently begun.
  tweens().MoveAnchored(box, Vec2{50, 50}, 0.4f).SetDelay(0.1f).SetOnComplete([&] { ++completions; });
  tweens().Scale(other, {4, 4, 4}, 0.4f).SetOnComplete([&] { ++completions; });
  Advance(0.2);
  const Vec3 left_at = box.localScale();
  tweens().Cancel(box);
  EXPECT_FALSE(tweens().IsTweening(box));
  EXPECT_TRUE(tweens().IsTweening(other));
  // Takes the time to 0.7 s, past the 0.4 s at which the cancelled scale would have ended, so a
  // survivor would show in both the value and the count.
  Advance(0.5);
  EXPECT_EQ(box.localScale(), left_at) << "values stay where the tweens left them";
  EXPECT_EQ(completions, 1) << "only the other object's tween completed";

  tweens().Cancel(box);  // nothing left to cancel: harmless
  // The handle outlives its tween, so cancelling twice and calling setters afterwards must leave
  // the system as it is.
  tween::Tween handle = tweens().Scale(box, {1, 1, 1}, 0.1f);
  handle.Cancel();
  handle.Cancel();
  handle.SetEase(Ease::OutBack).SetDelay(1);  // setters on a cancelled tween do nothing
  EXPECT_FALSE(handle.running());
  EXPECT_FALSE(tweens().IsTweening(box));
}

TEST_F(TweenTest, TweenDiesWithItsHostAndItsCompletionNeverRuns) {
  struct Counter : engine::Component {
    int hits = 0;
  };
  // Destroyed between frames, and destroyed earlier in the same frame (by a
  // component's Update) before the tween phase.
  for (bool same_frame : {false, true}) {
    HostObject& box = Object();
    Counter& counter = box.AddComponent<Counter>();
    bool ran = false;
    tweens().Scale(box, {2, 2, 2}, 0.1f).SetOnComplete([&ran, &counter] {
      ran = true;
      ++counter.hits;  // would write into freed memory if it ran after the host
    });
    // A second, endless tween on the same host: no completion would ever retire it, so it has to
    // go because the host does.
    tweens().Scale(box, {2, 2, 2}, 0.3f).SetLoopPingPong();
    if (same_frame) {
      // Marked in the very frame in which the tween reaches its target.
      struct Destroyer : engine::Component {
        HostObject* victim = nullptr;
        double at = 0;
        void Update() override {
          // The small margin absorbs rounding in the summed frame times; without it the
          // destruction could slip to the frame after the one in which the tween ends.
          if (victim && engine::Time() + 1e-6 >= at) {
            HostObject::Destroy(victim);
            victim = nullptr;
          }
        }
      };
      Destroyer& destroyer = Object("destroyer").AddComponent<Destroyer>();
      destroyer.victim = &box;
      // Matches the 0.1 s duration of the first tween, so the mark and the end of the tween fall
      // in the same frame.
      destroyer.at = engine::Time() + 0.1;
      Advance(0.5);
    } else {
      HostObject::Destroy(&box);
      Advance(0.5);
    }
    EXPECT_FALSE(ran) << (same_frame ? "same frame" : "between frames");
  }
}

TEST_F(TweenTest, ScreenLoadWithTweensPendingDropsThemSafely) {
  int completions = 0;
  engine().RegisterScreen("A", [&](HostObject& root) {
    HostObject& box = root.CreateChild("box");
    TweenSystem::Get().Scale(box, {2, 2, 2}, 0.5f).SetOnComplete([&completions] { ++completions; });
    // Still in its delay when the screen changes after about 0.1 s, so both a running and a
    // waiting tween are dropped.
    TweenSystem::Get().Scale(box, {1, 1, 1}, 0.5f).SetDelay(0.2f).SetLoopPingPong();
  });
  engine().RegisterScreen("B", [](HostObject& root) { root.CreateChild("other"); });
  engine::LoadScreen("A");
  Frame();
  HostObject& box = Find("box");
  EXPECT_TRUE(tweens().IsTweening(box));
  Advance(0.1);
  engine::LoadScreen("B");
  // Long enough for the 0.5 s tween to have completed had it survived the change of screen.
  Advance(1.0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletionsMayStartAndCancelTweens) {
  HostObject& box = Object();
  HostObject& other = Object("other");
  std::vector<std::string> events;
  tweens().Scale(other, {5, 5, 5}, 1.0f).SetOnComplete([&] { events.push_back("other done"); });
  tweens().Scale(box, {2, 2, 2}, 0.1f).SetOnComplete([&] {
    events.push_back("first");
    // Cancels another object's tween while the system is busy running this completion; "other
    // done", due at 1 s, must therefore stay out of the events.
    tweens().Cancel(other);
    tweens().Scale(box, {1, 1, 1}, 0.1f).SetOnComplete([&] {
      events.push_back("second");
      // Comes before the new move, since a cancel after it would remove that tween too. The zero
      // duration still has to reach its target and call its completion.
      tweens().Cancel(box);  // cancelling its own object from its completion
      tweens().MoveAnchored(box, Vec2{9, 9}, 0).SetOnComplete([&] { events.push_back("third"); });
    });
  });
  Advance(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(box.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(box.anchoredPosition(), (Vec2{9, 9}));
  EXPECT_FALSE(tweens().IsTweening(other));
}

TEST_F(TweenTest, ChainedStepsDoNotDriftByAFrameEach) {
  // Five steps of 0.02 s end at 0.1 s (frame 6 at 60 frames per second), not
  // one step per two frames (frame 10).
  HostObject& box = Object();
  int steps = 0;
  std::uint64_t done_frame = 0;
  const std::uint64_t start = engine().frameCount();
  // The lambda refers to the variable that holds it, so each completion can start the next step;
  // `next` must stay alive until the chain stops at the fifth.
  std::function<void()> next = [&] {
    if (++steps == 5) {
      done_frame = engine().frameCount();
      return;
    }
    tweens().Scale(box, {1.0f + steps, 1, 1}, 0.02f).SetOnComplete(next);
  };
  tweens().Scale(box, {1, 1, 1}, 0.02f).SetOnComplete(next);
  Advance(0.3);
  EXPECT_EQ(steps, 5);
  // A 0.02 s step ends inside the second frame, at about 0.033 s, and the remaining 0.013 s has to
  // count towards the step that follows. Carried along in this way, five steps take 0.1 s, which
  // is six frames.
  EXPECT_EQ(done_frame - start, 6u);
}

TEST_F(TweenTest, LaterTweenOfTheSameValueShowsWhileBothRun) {
  HostObject& box = Object();
  tweens().Scale(box, {3, 3, 3}, 1.0f);
  tweens().Scale(box, {0.5f, 0.5f, 0.5f}, 0.5f).SetDelay(0.25f);
  // Alone, the first tween would be at 2 here. The second began at 0.25 s from about 1.5 and is
  // half way to 0.5, so about 1 is expected.
  Advance(0.5);
  EXPECT_LT(box.localScale().x, 1.5f) << "the second tween wins once it has begun";
  // At 0.75 s the first would be at 2.5, yet the later one still decides the value on the frame in
  // which it ends.
  Advance(0.25);
  EXPECT_EQ(box.localScale().x, 0.5f) << "the second ended on its target";
  Advance(0.25);
  EXPECT_EQ(box.localScale().x, 3.0f) << "the first goes on to its own target";
}

TEST_F(TweenTest, BadDurationsAndDelaysJumpInsteadOfHanging) {
  HostObject& box = Object();
  bool done = false;
  // A NaN compares false with any time, so a plain wait for the delay to pass might not end. Both
  // bad values have to count as zero, finishing the tween within one frame.
  tweens().Scale(box, {2, 2, 2}, -1.0f).SetDelay(std::nanf("")).SetOnComplete([&] { done = true; });
  Frame();
  EXPECT_TRUE(done);
  EXPECT_EQ(box.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, ValueHandsItsEasedFractionToItsFunctionUntilExactlyOne) {
  HostObject& box = Object();
  std::vector<float> seen;
  bool done = false;
  tweens()
      .Value(box, 0.5f, [&](float f) { seen.push_back(f); })
      .SetEase(Ease::OutQuad)
      .SetDelay(0.25f)
      .SetOnComplete([&] { done = true; });
  Advance(0.2);
  EXPECT_TRUE(seen.empty()) << "nothing before it begins";
  Advance(0.3);  // 0.25 s into its half second
  ASSERT_FALSE(seen.empty());
  // OutQuad at one half is 0.75. The tolerance is wide because one frame is a thirtieth of the
  // duration, which can shift the last sample by about 0.03.
  EXPECT_NEAR(seen.back(), tween::Evaluate(Ease::OutQuad, 0.5f), 0.05f);
  // Holds because OutQuad only rises; a curve that overshoots would not give sorted values.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  Advance(0.3);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_TRUE(done);
  const std::size_t calls = seen.size();
  Advance(0.2);
  EXPECT_EQ(seen.size(), calls) << "called no more once ended";

  // Gone with its host: the function, which may touch the host, is never
  // called again.
  HostObject& other = Object("other");
  int after = 0;
  tweens().Value(other, 1.0f, [&](float) { ++after; });
  Frame();
  // Counted after one frame, so that only calls made after the destruction would raise it. The
  // tween lasts 1 s and would still be running through the 0.5 s that follow.
  const int before_destroy = after;
  HostObject::Destroy(&other);
  Advance(0.5);
  EXPECT_EQ(after, before_destroy);
}

}  // namespace
