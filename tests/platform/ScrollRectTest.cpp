#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "support/HeadlessTest.h"

namespace {

using engine::HostObject;
using engine::PointerPhase;
using engine::Vec2;

// A 400-wide viewport at the screen's centre over a 1000-wide row that starts
// at its left edge, with a button at the row's start.
class ScrollRectTest : public testing_support::HeadlessTest {
 protected:
  ScrollRectTest() {
    HostObject& viewport = engine().CreateObject("viewport");
    viewport.SetSize({400, 100});
    viewport.AddComponent<engine::Image>();
    HostObject& row = viewport.CreateChild("row");
    row.SetAnchor({0, 0.5f});
    row.SetPivot({0, 0.5f});
    row.SetSize({1000, 100});
    HostObject& button = row.CreateChild("button");
    button.SetAnchor({0, 0.5f});
    button.SetAnchoredPosition({60, 0});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.Add([this] { ++taps; });
    scroll = &viewport.AddComponent<engine::ScrollRect>();
    scroll->content = &row;
    content = &row;
  }

  // Presses at `from`, moves in steps of `step` `steps` times, releases.
  void Drag(Vec2 from, Vec2 step, int steps) {
    backend().QueuePointer(PointerPhase::Down, from);
    Vec2 at = from;
    for (int i = 0; i < steps; ++i) backend().QueuePointer(PointerPhase::Move, at = at + step);
    backend().QueuePointer(PointerPhase::Up, at);
    Frame();
  }

  engine::ScrollRect* scroll = nullptr;
  HostObject* content = nullptr;
  int taps = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentSidewaysWithinItsEdges) {
  const Vec2 on_button = engine::ScreenCenter(Find("button"));
  Drag(on_button, {-50, 10}, 4);  // 200 to the left; the vertical part is ignored
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-200, 0}));
  EXPECT_EQ(taps, 0) << "a drag is no tap";

  Drag({640, 360}, {-100, 0}, 8);  // past the far edge: the row's end meets the viewport's
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-600, 0}));
  Drag({640, 360}, {100, 0}, 10);  // past the start
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 0}));

  backend().QueueTap(on_button);
  Frame();
  EXPECT_EQ(taps, 1) << "a tap without a drag still reaches the button";
}

TEST_F(ScrollRectTest, WhatIsScrolledOutOfTheViewportCannotBeTapped) {
  HostObject& cover = engine().CreateObject("under");  // something of the screen beside the viewport
  cover.SetSize({1280, 720});
  cover.AddComponent<engine::Image>();
  Find("viewport").SetAsLastSibling();
  const Vec2 on_button = engine::ScreenCenter(Find("button"));
  content->SetAnchoredPosition({-200, 0});  // the button now lies left of the viewport, still on the screen
  const Vec2 moved = engine::ScreenCenter(Find("button"));
  ASSERT_GT(moved.x, 0);
  EXPECT_EQ(engine().eventSystem().HitTest(engine(), moved), &cover) << "the tap goes to what is shown there";
  backend().QueueTap(moved);
  Frame();
  EXPECT_EQ(taps, 0);
  content->SetAnchoredPosition({0, 0});
  EXPECT_EQ(engine().eventSystem().HitTest(engine(), on_button), &Find("button"));
}

TEST_F(ScrollRectTest, ClampBringsAnOffsetBackAndShortContentStaysAtItsStart) {
  content->SetAnchoredPosition({-900, 0});
  scroll->Clamp();
  EXPECT_EQ(content->anchoredPosition().x, -600);

  content->SetSize({300, 100});
  Drag({640, 360}, {-30, 0}, 5);
  EXPECT_EQ(content->anchoredPosition().x, 0);
}

}  // namespace
