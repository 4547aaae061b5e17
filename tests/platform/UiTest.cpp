/*
 * Checks on a headless 1280 x 720 screen how rectangles are laid out, which button a tap reaches
 * and how callback lists run their handlers. The pointer tests build buttons through the fixture,
 * queue input on the backend, then call Frame() before they read the tap counters. The callback
 * tests invoke a list directly and need a frame only after an owner has been destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Api.h"
#include "platform/engine/Callbacks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;
using engine::Vec2;
using engine::Vec3;

class UiTest : public testing_support::HeadlessTest {
 protected:
  // `taps` is captured by reference, so the counter must outlive any tap the button can still
  // receive.
  HostObject& MakeButton(HostObject& parent, const std::string& name, Vec2 at, int& taps) {
    HostObject& b = parent.CreateChild(name);
    b.SetSize({200, 80});
    b.SetAnchoredPosition(at);
    b.AddComponent<engine::Image>();
    b.AddComponent<engine::Button>().onClick.Add([&taps] { ++taps; });
    return b;
  }
};

TEST_F(UiTest, RectanglePositionsFollowAnchorPivotAndParent) {
  HostObject& panel = engine().CreateObject("panel");
  panel.SetSize({400, 200});
  panel.SetAnchoredPosition({100, 50});  // anchored at the screen centre
  EXPECT_EQ(panel.position(), (Vec3{740, 410, 0}));

  HostObject& corner = panel.CreateChild("corner");
  corner.SetAnchor({0, 0});
  corner.SetPivot({0, 0});
  corner.SetSize({10, 10});
  // Measured from the panel's pivot at its centre, the lower left corner is half of 400 x 200
  // away, to the left and down.
  EXPECT_EQ(corner.localPosition(), (Vec3{-200, -100, 0}));
  EXPECT_EQ(corner.position(), (Vec3{540, 310, 0}));

  corner.SetPosition({600, 400, 2});
  // The offset is taken from the anchor at (540, 310): 600 - 540 = 60 and 400 - 310 = 90.
  EXPECT_EQ(corner.anchoredPosition(), (Vec2{60, 90}));
  EXPECT_EQ(corner.position(), (Vec3{600, 400, 2}));

  panel.SetLocalScale({2, 2, 1});
  // The corner lies 140 left of and 10 below the panel's pivot; doubled, that is 280 and 20, which
  // gives (460, 390).
  EXPECT_EQ(corner.position().xy(), (Vec2{740 + 120 - 400, 410 + 180 - 200}));
  // The doubled panel reaches 400 pixels to each side of x = 740, so 390 is inside and 410 is
  // outside.
  EXPECT_TRUE(panel.ContainsScreenPoint({740 + 390, 410}));
  EXPECT_FALSE(panel.ContainsScreenPoint({740 + 410, 410}));
}

TEST_F(UiTest, TapReachesTheTopmostActiveButtonOnly) {
  int below = 0;
  int above = 0;
  HostObject& root = engine().CreateObject("canvas");
  root.SetSize({1280, 720});
  MakeButton(root, "below", {0, 0}, below);
  HostObject& top = MakeButton(root, "above", {50, 0}, above);

  // The lower button spans x 540 to 740 and the upper one 590 to 790, so 560 meets one and 660
  // meets both.
  backend().QueueTap({640 - 80, 360});  // only the lower button is here
  Frame();
  backend().QueueTap({640 + 20, 360});  // both overlap: the later one is on top
  Frame();
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);

  top.SetActive(false);
  backend().QueueTap({640 + 20, 360});
  Frame();
  EXPECT_EQ(below, 2);

  HostObject& cover = root.CreateChild("cover");  // a panel without a button swallows taps
  cover.SetSize({1280, 720});
  cover.AddComponent<engine::Image>();
  backend().QueueTap({640 - 80, 360});
  Frame();
  EXPECT_EQ(below, 2);
}

TEST_F(UiTest, PressAndReleaseOnDifferentButtonsIsNoTap) {
  int a = 0;
  int b = 0;
  HostObject& root = engine().CreateObject("canvas");
  root.SetSize({1280, 720});
  MakeButton(root, "a", {-300, 0}, a);
  MakeButton(root, "b", {300, 0}, b);
  // Down lands on the centre of one button and Up on the centre of the other, both within a single
  // frame.
  backend().QueuePointer(engine::PointerPhase::Down, {340, 360});
  backend().QueuePointer(engine::PointerPhase::Up, {940, 360});
  Frame();
  EXPECT_EQ(a + b, 0);
}

TEST_F(UiTest, CallbacksRunInOrderAndDropDeadOwners) {
  struct Owner : engine::Component {};
  engine::Callbacks<int> list;
  std::vector<std::string> calls;
  HostObject& host = engine().CreateObject("owner");
  Owner& owner = host.AddComponent<Owner>();
  list.Add([&](int v) { calls.push_back("free " + std::to_string(v)); });
  const auto id = list.Add(&owner, [&](int v) { calls.push_back("owned " + std::to_string(v)); });
  list.Add([&](int v) { calls.push_back("last " + std::to_string(v)); });
  list.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"free 1", "owned 1", "last 1"}));

  HostObject::Destroy(&host);
  Frame();
  calls.clear();
  list.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"free 2", "last 2"}));
  EXPECT_FALSE(list.Contains(id));

  list.Set([&](int v) { calls.push_back("only " + std::to_string(v)); });
  calls.clear();
  list.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"only 3"}));
}

TEST_F(UiTest, HandlerRemovedDuringInvokeDoesNotRun) {
  engine::Callbacks<> list;
  int second_runs = 0;
  engine::Callbacks<>::Id second = 0;
  // The handler reads `second` when it runs, not when it is added, so it sees the id assigned on
  // the next line.
  list.Add([&] { list.Remove(second); });
  second = list.Add([&] { ++second_runs; });
  list.Invoke();
  EXPECT_EQ(second_runs, 0);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
