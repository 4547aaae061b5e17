#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/LogicalScreen.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessTest.h"

namespace {

using engine::ScreenFit;
using engine::Vec2;

// The logical screen takes the output's shape from 16:10 to 21:9; beyond,
// it is centred with bars on whole device pixels.
TEST(ScreenFitTest, TheLogicalScreenTakesTheOutputsShapeWithinItsRange) {
  struct Case {
    int w, h;
    Vec2 logical;
    float scale;
    Vec2 offset;
  };
  const Case cases[] = {
      {1280, 720, {1280, 720}, 1, {0, 0}},       {1920, 1080, {1280, 720}, 1.5f, {0, 0}},
      {800, 450, {1280, 720}, 0.625f, {0, 0}},   {2400, 1080, {1600, 720}, 1.5f, {0, 0}},
      {800, 360, {1600, 720}, 0.5f, {0, 0}},     {2340, 1080, {1560, 720}, 1.5f, {0, 0}},
      {2560, 1080, {1680, 720}, 1.5f, {20, 0}},  // wider than 21:9
      {1280, 800, {1280, 800}, 1, {0, 0}},       // 16:10
      {1280, 1024, {1280, 800}, 1, {0, 112}},    // taller than 16:10
      {0, 0, {1280, 720}, 1, {0, 0}},            // no output yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const ScreenFit fit = ScreenFit::For(c.w, c.h);
    EXPECT_EQ(fit.logical, c.logical);
    EXPECT_NEAR(fit.scale, c.scale, 1e-3f);
    EXPECT_EQ(fit.offset, c.offset);
    // The logical screen's corners land on the output's, or on its bars' edges.
    const Vec2 top_left = fit.ToDevice({0, fit.logical.y}), bottom_right = fit.ToDevice({fit.logical.x, 0});
    EXPECT_NEAR(top_left.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(top_left.y, c.offset.y, 1e-3f);
    if (c.w > 0) {
      EXPECT_NEAR(bottom_right.x, c.w - c.offset.x, 1.5f);
      EXPECT_NEAR(bottom_right.y, c.h - c.offset.y, 1.5f);
    }
    const Vec2 back = fit.ToLogical(fit.ToDevice({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
  }
}

class StretchTest : public testing_support::HeadlessTest {};

// A layer that fills the screen and what is anchored to its edges follow
// the output as it changes shape; what is anchored to the middle stays.
TEST_F(StretchTest, StretchedLayersAndTheirEdgesFollowTheScreensShape) {
  engine::HostObject& layer = engine().CreateObject("layer");
  layer.SetStretch(true, true);
  layer.SetSize({});
  engine::HostObject& corner = layer.CreateChild("corner");
  corner.SetAnchor({1, 1});
  corner.SetSize({100, 50});
  corner.SetAnchoredPosition({-50, -25});
  engine::HostObject& middle = layer.CreateChild("middle");
  middle.SetSize({10, 10});
  engine::HostObject& row = layer.CreateChild("row");
  row.SetStretch(true, false);
  row.SetSize({-40, 30});

  EXPECT_EQ(layer.size(), (Vec2{1280, 720}));
  EXPECT_EQ(engine::ScreenCenter(corner), (Vec2{1230, 695}));
  engine().SetOutputSize(2400, 1080);
  EXPECT_EQ(layer.size(), (Vec2{1600, 720}));
  EXPECT_EQ(engine::ScreenCenter(corner), (Vec2{1550, 695})) << "still at the top-right corner";
  EXPECT_EQ(engine::ScreenCenter(middle), (Vec2{800, 360}));
  EXPECT_EQ(row.size(), (Vec2{1560, 30})) << "the screen's width, less what it was given";
  EXPECT_TRUE(corner.ContainsScreenPoint({1599, 719}));
}

}  // namespace
