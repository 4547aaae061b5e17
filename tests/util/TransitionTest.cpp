#include <gtest/gtest.h>

#include <string>

#include "platform/engine/HostObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"
#include "util/Motion.h"
#include "util/Transition.h"

namespace {

using engine::HostObject;
using util::MotionSpeed;
namespace anim = util::anim;

class TransitionTest : public testing_support::HeadlessTest {
 protected:
  // A panel over the screen with a box that scales, hidden as a screen
  // builds it.
  HostObject& Panel(HostObject& parent) {
    HostObject& panel = parent.CreateChild("panel");
    panel.AddComponent<engine::Image>();
    HostObject& box = panel.CreateChild("box");
    util::Transition::Attach(panel, anim::kPanel, &box);
    panel.SetActive(false);
    return panel;
  }
  float alpha(HostObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha(); }
  bool lingering(HostObject& o) { return o.GetComponent<engine::CanvasGroup>()->lingering(); }
  float scale(HostObject& o) { return o.child(0).localScale().x; }
};

TEST_F(TransitionTest, AnElementFadesAndGrowsInAndLingersAsItFadesOut) {
  util::Motion::Get().SetSpeed(MotionSpeed::Normal);
  HostObject& panel = Panel(engine().screenRoot());
  Frame();
  panel.SetActive(true);
  EXPECT_EQ(alpha(panel), 0) << "clear as it comes";
  EXPECT_FLOAT_EQ(scale(panel), anim::kPanel.in_scale);
  Advance(anim::kPanel.in_seconds / 4);
  EXPECT_GT(alpha(panel), 0);
  EXPECT_LT(alpha(panel), 1);
  Advance(anim::kPanel.in_seconds);
  EXPECT_EQ(alpha(panel), 1);
  EXPECT_EQ(scale(panel), 1);
  EXPECT_FALSE(util::Motion::Get().IsMoving(panel));

  panel.SetActive(false);
  EXPECT_TRUE(lingering(panel)) << "still drawn";
  EXPECT_FALSE(panel.activeInHierarchy()) << "and gone for the game: no taps reach it";
  Advance(anim::kPanel.out_seconds / 2);
  EXPECT_LT(alpha(panel), 1);
  EXPECT_LT(scale(panel), 1);
  EXPECT_TRUE(util::Motion::Get().IsMoving(panel, "disappear"));
  Advance(anim::kPanel.out_seconds);
  EXPECT_FALSE(lingering(panel));

  // Shown again while it fades out: it comes back from clear.
  panel.SetActive(true);
  Advance(anim::kPanel.in_seconds + 0.05);
  panel.SetActive(false);
  Frame();
  panel.SetActive(true);
  EXPECT_FALSE(lingering(panel));
  EXPECT_EQ(alpha(panel), 0);
  Advance(anim::kPanel.in_seconds + 0.05);
  EXPECT_EQ(alpha(panel), 1);
}

TEST_F(TransitionTest, WithTheMotionsOffItIsWholeAtOnceAndGoneAtOnce) {
  util::Motion::Get().SetSpeed(MotionSpeed::Off);
  HostObject& panel = Panel(engine().screenRoot());
  Frame();
  panel.SetActive(true);
  EXPECT_EQ(alpha(panel), 1);
  EXPECT_EQ(scale(panel), 1);
  panel.SetActive(false);
  EXPECT_FALSE(lingering(panel));
  EXPECT_TRUE(util::Motion::Get().moving().empty());
}

// A screen unloaded while its panel fades out, and a panel hidden as its
// screen goes: nothing lingers and nothing runs against the dead screen
// (run under ASan).
TEST_F(TransitionTest, AScreenGoingTakesItsFadingPanelsWithIt) {
  util::Motion::Get().SetSpeed(MotionSpeed::Normal);
  engine().RegisterScreen("A", [this](HostObject& root) { Panel(root); });
  engine().RegisterScreen("B", [](HostObject&) {});
  engine().LoadScreen("A");
  Frame();
  HostObject& panel = Find("panel");
  panel.SetActive(true);
  Advance(0.5);
  panel.SetActive(false);  // fading out
  engine().LoadScreen("B");
  Frame();
  Advance(0.5);
  EXPECT_TRUE(util::Motion::Get().moving().empty());

  engine().LoadScreen("A");
  Frame();
  Find("panel").SetActive(true);
  engine().LoadScreen("B");  // hidden by the unload itself: no fade starts
  Frame();
  EXPECT_TRUE(util::Motion::Get().moving().empty());
}

}  // namespace
