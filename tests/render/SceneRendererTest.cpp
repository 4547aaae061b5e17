/*
 * Checks what a scene renderer hands its painter for a whole draw, an unchanged frame, a new
 * output size and a moved element. A recording painter stands in for a real one: it gives each
 * text a block of known size, then logs the scale and the rectangles it receives. The single test
 * runs as one sequence, so each step compares against the frame drawn just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ListPainter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace {

using render::Rect;

// Places every text in a block of half its element's size, and keeps what
// it was asked to draw.
class RecordingPainter final : public render::ListPainter {
 public:
  void Prepare(render::DisplayList& list, float scale) override {
    scales.push_back(scale);
    // Taken by non-const reference because the placement has to land in the list itself; the test
    // reads it back through drawnTexts().
    for (render::Command& command : list.commands)
      if (const auto* text = std::get_if<render::TextCommand>(&command.what))
        render::Place(command, text->size * 0.5f, {text->text}, true);
  }
  void Paint(const render::DisplayList& list, const std::vector<Rect>& parts) override {
    painted.push_back(parts);
    commands = list.commands.size();
  }
  std::vector<float> scales;
  std::vector<std::vector<Rect>> painted;
  // Overwritten by each Paint, while the two lists above grow by one entry per call.
  std::size_t commands = 0;
};

class SceneRendererTest : public testing_support::HeadlessTest {
 protected:
  RecordingPainter painter_;
  // Declared after painter_, which must already be constructed when it is passed in here.
  render::SceneRenderer scene_{painter_};
};

TEST_F(SceneRendererTest, AFrameIsPreparedThenPaintedWholeOrWhereItChanged) {
  auto& card = engine().CreateObject("card");
  card.SetAnchor({0, 0});
  card.SetPivot({0, 0});
  card.SetAnchoredPosition({100, 100});
  card.SetSize({100, 100});
  card.AddComponent<engine::Image>(engine::Sprite{"card_back"});
  auto& label = engine().CreateObject("money");
  label.SetSize({200, 40});
  label.AddComponent<engine::Text>("1,000៛");
  Frame();

  engine().SetOutputSize(2560, 1440);
  scene_.Draw(engine());
  ASSERT_EQ(painter_.painted.size(), 1u);
  EXPECT_EQ(painter_.painted[0], (std::vector<Rect>{{0, 0, 2560, 1440}})) << "the output's own pixels";
  EXPECT_EQ(painter_.scales, (std::vector<float>{2}));
  EXPECT_EQ(painter_.commands, 2u);
  const auto drawn = scene_.drawnTexts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].element, "money");
  // The label is 200 units wide, the painter halves that to 100, and the scale of 2 makes it 200
  // pixels.
  EXPECT_EQ(drawn[0].x1 - drawn[0].x0, 200) << "as the painter placed it, in device pixels";

  EXPECT_TRUE(scene_.DrawChanges(engine()).empty());
  // The previous entry held one rectangle, so an empty last entry shows that Paint was still
  // called, with no parts.
  EXPECT_TRUE(painter_.painted.back().empty()) << "a still frame is painted nowhere, and ends";

  engine().SetOutputSize(1280, 720);
  EXPECT_EQ(scene_.DrawChanges(engine()), (std::vector<Rect>{{0, 0, 1280, 720}})) << "a new output is drawn whole";

  card.SetAnchoredPosition({300, 100});
  const std::vector<Rect> changed = scene_.DrawChanges(engine());
  // The new place comes first, then the old one. With y turned downwards the card's top is 720 -
  // 200 = 520; two extra pixels on each side give 298, 518 and a width of 104.
  EXPECT_EQ(changed, (std::vector<Rect>{{298, 518, 104, 104}, {98, 518, 104, 104}}));
  EXPECT_EQ(painter_.painted.back(), changed);
}

}  // namespace
