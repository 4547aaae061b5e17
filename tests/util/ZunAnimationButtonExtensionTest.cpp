/*
 * Checks the button animations: when each runs its action, how the button moves, and what
 * cancelling or a screen change does to work still pending. The fixture loads a "Menu" screen
 * whose play button starts a bobble on each tap and logs the action's time on the panel. Other
 * tests call the animations directly on that button and step the engine's clock with Frame and
 * Advance. Tween state is read from the shared TweenSystem, so a button must be at rest before the
 * next case uses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"
#include "util/ZunAnimationButtonExtension.h"

namespace {

using engine::HostObject;
using engine::Vec2;
using engine::Vec3;
using Anim = util::ZunAnimationButtonExtension;

constexpr double kFrame = 1.0 / 60;

// A screen with a button whose tap bobs it and, through the animation,
// counts on the screen's panel.
struct Panel : engine::Component {
  // Engine time at which each tap's action ran, in the order they ran.
  std::vector<double> taps_acted;
};

class ZunAnimationButtonExtensionTest : public testing_support::HeadlessTest {
 protected:
  ZunAnimationButtonExtensionTest() {
    engine().RegisterScreen("Menu", [](HostObject& root) {
      Panel& panel = root.CreateChild("panel").AddComponent<Panel>();
      HostObject& play = root.CreateChild("play");
      play.SetSize({200, 80});
      play.SetAnchoredPosition({40, -60});
      play.AddComponent<engine::Image>();
      // The handler keeps raw pointers to the panel and the button. Both belong to the same screen
      // as the handler itself.
      play.AddComponent<engine::Button>().onClick.Add(&panel, [p = &panel, b = &play] {
        Anim::AnimationBobblePlay(*b, [p] { p->taps_acted.push_back(engine::Time()); });
      });
    });
    engine().RegisterScreen("GamePlay", [](HostObject& root) { root.CreateChild("table"); });
    engine::LoadScreen("Menu");
    Frame();
  }
  // Looked up by name on each call, so this and panel() work only while "Menu" is the loaded
  // screen.
  HostObject& play() { return Find("play"); }
  Panel& panel() { return *Find("panel").GetComponent<Panel>(); }
  bool tweening(const HostObject& o) { return tween::TweenSystem::Get().IsTweening(o); }
};

using AnimationFn = void (*)(HostObject&, util::Action);

TEST_F(ZunAnimationButtonExtensionTest, EachAnimationRunsItsActionOnceAtItsTimeAndEndsAtRest) {
  struct Case {
    std::string name;
    AnimationFn animate;
    double seconds;
  };
  const Case cases[] = {
      {"AnimationBounce", Anim::AnimationBounce, 0.7},
      {"AnimationButtonPlay", Anim::AnimationButtonPlay, 0.45},
      {"AnimationScaleToPlay", Anim::AnimationScaleToPlay, 0.65},
      {"AnimationButtonBackPlay", Anim::AnimationButtonBackPlay, 0.47},
      {"AnimationZoomButtonPlay", Anim::AnimationZoomButtonPlay, 0.47},
      {"AnimationBobblePlay", Anim::AnimationBobblePlay, 0.35},
  };
  for (const Case& c : cases) {
    HostObject& button = play();
    // The cases share one button, so this also catches a case that left it out of place for the
    // next one.
    const Vec2 remembered = button.anchoredPosition();
    const double t0 = engine::Time();
    std::vector<double> ran;
    c.animate(button, [&ran] { ran.push_back(engine::Time()); });
    EXPECT_TRUE(ran.empty()) << c.name << " acted inside the call";
    EXPECT_TRUE(tweening(button)) << c.name;
    // Stopping half a frame short keeps the check clear of rounding at the frame on which the
    // action is due.
    Advance(c.seconds - kFrame / 2);
    EXPECT_TRUE(ran.empty()) << c.name << " acted early";
    // Runs far past the end, so a second call of the action would show up in the count.
    Advance(1.5);
    ASSERT_EQ(ran.size(), 1u) << c.name;
    // At 60 frames per second the action runs in the first frame at or after
    // its time.
    EXPECT_GE(ran[0] - t0, c.seconds - 1e-6) << c.name;
    EXPECT_LT(ran[0] - t0, c.seconds + kFrame) << c.name;
    // Compared exactly: a tiny leftover scale or offset would add up over repeated taps.
    EXPECT_EQ(button.localScale(), (Vec3{1, 1, 1})) << c.name;
    EXPECT_EQ(button.anchoredPosition(), remembered) << c.name;
    EXPECT_FALSE(tweening(button)) << c.name;
  }
}

TEST_F(ZunAnimationButtonExtensionTest, NudgeGoesRightAndDownThenBackWithAPop) {
  HostObject& button = play();
  // The action may be null; the animation still plays.
  Anim::AnimationButtonBackPlay(button, nullptr);
  Frame();  // 0.017 s: on the way out
  EXPECT_GT(button.anchoredPosition().x, 40);
  EXPECT_LT(button.anchoredPosition().y, -60);
  // The scale holds at 1 during the nudge, because the pop starts only once the button is on its
  // way back.
  EXPECT_EQ(button.localScale().x, 1);
  Frame();
  Frame();  // 0.05 s: back in place, the pop under way
  EXPECT_GT(button.localScale().x, 1);
  Advance(0.1);
  EXPECT_EQ(button.anchoredPosition(), (Vec2{40, -60}));
}

TEST_F(ZunAnimationButtonExtensionTest, AnimationBounceActsWithoutTheRunService) {
  bool ran = false;
  Anim::AnimationBounce(play(), [&] { ran = true; });
  Advance(1.0);
  EXPECT_TRUE(ran);
  // The bounce's action comes from its own tween chain, so no service object is created. That is
  // also why cancelling the tweens drops the action.
  EXPECT_EQ(engine().FindObject("ObuRunService"), nullptr);
}

TEST_F(ZunAnimationButtonExtensionTest, BobbleTappedTwiceRunsEachTapsActionOnce) {
  const double first_tap = engine::Time() + kFrame;  // a tap lands in the next frame
  Tap("play");
  // 0.2 s is less than the bobble's 0.35 s, so the second tap lands while the first action is
  // still pending. Restarting the bobble must neither drop nor delay it.
  Advance(0.2);
  const double second_tap = engine::Time() + kFrame;
  Tap("play");
  Advance(1.0);
  ASSERT_EQ(panel().taps_acted.size(), 2u);
  EXPECT_NEAR(panel().taps_acted[0] - first_tap, 0.35, 1e-6);
  EXPECT_NEAR(panel().taps_acted[1] - second_tap, 0.35, 1e-6);
  EXPECT_EQ(play().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(ZunAnimationButtonExtensionTest, BoundPulsesUntilItsTweensAreCancelled) {
  struct Case {
    std::string name;
    AnimationFn stop;
  };
  // The first two take no action, so lambdas without captures fit them to AnimationFn. The third
  // shows that starting a bobble also ends the pulse.
  const Case cases[] = {
      {"StopBound", [](HostObject& b, util::Action) { Anim::StopBound(b); }},
      {"CancelTween", [](HostObject& b, util::Action) { Anim::CancelTween(b); }},
      {"AnimationBobblePlay", Anim::AnimationBobblePlay},
  };
  for (const Case& c : cases) {
    HostObject& button = play();
    Anim::Bound(button);
    EXPECT_EQ(button.localScale(), (Vec3{1.3f, 1.3f, 1})) << "set at once";
    Advance(0.5);
    const float mid_leg = button.localScale().x;
    Advance(5.0);
    EXPECT_TRUE(tweening(button)) << c.name << ": the pulse has no end";
    EXPECT_NE(button.localScale().x, 1.3f);
    EXPECT_NE(mid_leg, 1.3f);

    c.stop(button, nullptr);
    // Leaves time for the bobble case, 0.35 s long, to finish before the scale is sampled.
    Advance(1.0);
    // Only steadiness is checked from here on; the scale at which a cancelled pulse stops is left
    // open.
    const Vec3 settled = button.localScale();
    Advance(2.0);
    EXPECT_EQ(button.localScale(), settled) << c.name << ": the pulse came back";
    EXPECT_FALSE(tweening(button)) << c.name;
  }
  Anim::CancelTween(play());  // nothing running: nothing happens
  EXPECT_FALSE(tweening(play()));
}

TEST_F(ZunAnimationButtonExtensionTest, CancellingAChainDropsItsActionButNotTheBobbles) {
  struct Case {
    std::string name;
    AnimationFn animate;
    // Seconds from the start of the animation to the cancel. AnimationButtonPlay appears twice, at
    // 0.07 and 0.2 s, both before its action is due at 0.45 s.
    double cancel_after;
    bool acts;
  };
  const Case cases[] = {
      {"AnimationBounce", Anim::AnimationBounce, 0.5, false},
      {"AnimationButtonPlay", Anim::AnimationButtonPlay, 0.07, false},
      {"AnimationScaleToPlay", Anim::AnimationScaleToPlay, 0.2, false},
      {"AnimationButtonBackPlay", Anim::AnimationButtonBackPlay, 0.1, false},
      // The last tween has ended: the action already waits on the run service.
      {"AnimationButtonPlay late", Anim::AnimationButtonPlay, 0.2, true},
      {"AnimationBobblePlay", Anim::AnimationBobblePlay, 0.05, true},
  };
  for (const Case& c : cases) {
    bool ran = false;
    c.animate(play(), [&ran] { ran = true; });
    Advance(c.cancel_after);
    Anim::CancelTween(play());
    // Longer than the slowest action time, 0.7 s, so an action that has not run by now was
    // dropped.
    Advance(1.5);
    EXPECT_EQ(ran, c.acts) << c.name;
  }
}

TEST_F(ZunAnimationButtonExtensionTest, ScreenLoadWithAnimationsAndActionsPendingTouchesNothingFreed) {
  // The bobble's delayed action and the other chains hold the panel by raw
  // pointer, as a screen's handler would; unloading the screen must drop them.
  Tap("play");
  // Fetched while "Menu" is still loaded. After the load it dangles, so act must never run then,
  // while ran lives in the test and stays readable.
  Panel* p = &panel();
  bool ran = false;
  auto act = [&ran, p] {
    ran = true;
    p->taps_acted.push_back(0);
  };
  Anim::AnimationButtonBackPlay(Find("play"), act);
  Anim::AnimationBounce(Find("panel"), act);
  Anim::Bound(Find("panel"));
  // Short of every action's time, so all of them are still pending when the screen changes.
  Advance(0.1);
  engine::LoadScreen("GamePlay");
  Advance(1.5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(engine().screenName(), "GamePlay");
}

}  // namespace
