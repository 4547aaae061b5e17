/*
 * Checks tween animations on engine objects by stepping simulated time and reading positions and
 * scales at chosen moments. Table rows pair an animation with a reader for the property it drives,
 * so one loop can check the start, the end and the completion count. One-shot animations must land
 * on their target and call back once; ping-pong and pulse animations must keep running without a
 * callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/tween/TweenSystem.h"
#include "support/HeadlessTest.h"
#include "util/GameObjectAnimation.h"

namespace {

using engine::HostObject;
using engine::Vec2;
using engine::Vec3;
using tween::Ease;
using Anim = util::GameObjectAnimation;

class GameObjectAnimationTest : public testing_support::HeadlessTest {
 protected:
  // Makes a new seat and card on each call, so cases do not share tweens. The parent's offset
  // keeps local and world coordinates apart, and an animation that drove the wrong one would miss
  // its target.
  HostObject& Card() {
    HostObject& parent = engine().CreateObject("seat");
    parent.SetAnchoredPosition({-200, 100});
    HostObject& card = parent.CreateChild("card");
    card.SetAnchoredPosition({10, 20});
    return card;
  }
  bool tweening(const HostObject& o) { return tween::TweenSystem::Get().IsTweening(o); }
};

// Lifts the 2D anchored position to three dimensions, so rectangle cases fit the same reader type
// as the others.
Vec3 Anchored(const HostObject& o) { return {o.anchoredPosition().x, o.anchoredPosition().y, 0}; }

// Allows for float rounding in eased values; the text names the failing case.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(GameObjectAnimationTest, OneShotAnimationsReachTheirTargetAndCompleteOnce) {
  struct Case {
    std::string name;
    std::function<void(HostObject&, util::Action)> animate;
    std::function<Vec3(const HostObject&)> read;
    Vec3 target;
    double delay;  // 0.2 s of motion follow it
  };
  const std::vector<Case> cases = {
      {"MoveTo world", [](HostObject& o, util::Action a) { Anim::MoveTo(o, Vec3{300, 200, 1}, 0.2f, Ease::OutBack, a); },
       [](const HostObject& o) { return o.position(); }, {300, 200, 1}, 0},
      {"MoveToLocal", [](HostObject& o, util::Action a) { Anim::MoveToLocal(o, Vec3{-5, 7, 0}, 0.2f, Ease::Linear, a); },
       [](const HostObject& o) { return o.localPosition(); }, {-5, 7, 0}, 0},
      {"ScaleTo", [](HostObject& o, util::Action a) { Anim::ScaleTo(o, {2, 2, 1}, 0.2f, Ease::OutElastic, a); },
       [](const HostObject& o) { return o.localScale(); }, {2, 2, 1}, 0},
      {"ScaleTo delayed",
       [](HostObject& o, util::Action a) { Anim::ScaleTo(o, {0.5f, 0.5f, 1}, 0.2f, Ease::OutQuad, 0.3f, a); },
       [](const HostObject& o) { return o.localScale(); }, {0.5f, 0.5f, 1}, 0.3},
      {"MoveTo rectangle",
       [](HostObject& o, util::Action a) { Anim::MoveTo(o, Vec2{50, -50}, 0.2f, Ease::InOutBack, a); }, Anchored,
       {50, -50, 0}, 0},
      {"MoveTo rectangle delayed",
       [](HostObject& o, util::Action a) { Anim::MoveTo(o, Vec2{0, 90}, 0.2f, 0.25f, Ease::Linear, a); }, Anchored,
       {0, 90, 0}, 0.25},
  };
  for (const Case& c : cases) {
    HostObject& card = Card();
    const Vec3 before = c.read(card);
    int completions = 0;
    c.animate(card, [&] { ++completions; });
    if (c.delay > 0) {
      // Stops one frame of 1/60 s short of the delay: for 0.3 s that is about 0.283 s, where the
      // property must still be exactly unchanged. The single frame after it brings the clock to
      // the end of the delay.
      Advance(c.delay - 1.0 / 60);
      EXPECT_EQ(c.read(card), before) << c.name << " moved during its delay";
      Frame();
    }
    // The 0.2 s of motion is split in halves, so a completion that comes too early is told apart
    // from one on time.
    Advance(0.1);
    EXPECT_EQ(completions, 0) << c.name;
    Advance(0.1);
    EXPECT_EQ(completions, 1) << c.name;
    ExpectNear(c.read(card), c.target, c.name);
    // The animation runs again from its own target. Besides tolerating an empty callback, this
    // shows that the first one is not kept and called again, since the count stays at 1.
    c.animate(card, nullptr);  // an empty completion is skipped
    Advance(1.0);
    EXPECT_EQ(completions, 1) << c.name;
  }
}

TEST_F(GameObjectAnimationTest, PingPongMovesLoopWithoutCompleting) {
  struct Case {
    std::string name;
    // Plain function pointers are enough: both animations share one signature, and a lambda
    // without captures converts to one.
    void (*animate)(HostObject&, Vec3, float, Ease, util::Action);
    Vec3 (*read)(const HostObject&);
  };
  const Case cases[] = {
      {"MoveToPingPong", Anim::MoveToPingPong, [](const HostObject& o) { return o.position(); }},
      {"MoveToLocalPingPong", Anim::MoveToLocalPingPong, [](const HostObject& o) { return o.localPosition(); }},
  };
  for (const Case& c : cases) {
    HostObject& card = Card();
    const Vec3 start = c.read(card);
    const Vec3 target = start + Vec3{0, 40, 0};
    bool completed = false;
    c.animate(card, target, 0.5f, Ease::OutQuad, [&] { completed = true; });
    // The duration is that of one leg, so a full round trip takes 1 s.
    Advance(0.5);
    ExpectNear(c.read(card), target, c.name + " at the end of the first leg");
    Advance(0.5);
    ExpectNear(c.read(card), start, c.name + " back after the second leg");
    // Ten more legs, after which the tween must still be active and the callback unused.
    Advance(5.0);
    EXPECT_FALSE(completed) << c.name;
    EXPECT_TRUE(tweening(card)) << c.name;
  }
}

TEST_F(GameObjectAnimationTest, BoundTopSettlesAndBoundPulsesWithoutEnd) {
  HostObject& top = Card();
  Anim::BoundTop(top, {1.2f, 1.2f, 1});
  // The settle ends at 1.02 s, so 1.05 s leaves about two frames of margin.
  Advance(1.05);  // the settle (0.12 s + 0.9 s) ends last and shows
  EXPECT_EQ(top.localScale(), (Vec3{0.7f, 0.7f, 1}));
  EXPECT_FALSE(tweening(top));

  HostObject& pulse = Card();
  Anim::Bound(pulse);
  // The pulse is at 0.75 after the first second and then swings between 0.75 and 0.7 in legs of
  // one second, so the checks fall on the turning points.
  Advance(1.0);
  EXPECT_EQ(pulse.localScale(), (Vec3{0.75f, 0.75f, 1}));
  Advance(1.0);
  ExpectNear(pulse.localScale(), {0.7f, 0.7f, 1}, "end of the first pulse leg");
  Advance(1.0);
  ExpectNear(pulse.localScale(), {0.75f, 0.75f, 1}, "back");
  EXPECT_TRUE(tweening(pulse));
}

}  // namespace
