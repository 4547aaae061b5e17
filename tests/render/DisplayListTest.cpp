/*
 * Builds small trees of elements and checks the display list made from them: order, bounds, clips,
 * opacity and the record of drawn text. Each test lays out elements from the lower left corner,
 * then calls Build(), which runs a frame before it reads the tree. Texts come out of the builder
 * unplaced, so tests that need their bounds call Place() on the commands themselves, as a backend
 * would, before asking for DrawnTexts().
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/render/DisplayListBuilder.h"
#include "platform/render/DrawnText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

namespace {

using engine::Color;
using engine::Vec2;
using render::Box;
using render::Command;
using render::ImageCommand;
using render::TextCommand;

class DisplayListTest : public testing_support::HeadlessTest {
 protected:
  // With anchor and pivot both at the lower left, `at` is the distance between the parent's and
  // the element's lower left corners, so expected boxes can be added up by hand.
  engine::HostObject& Element(engine::HostObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    auto& o = parent.CreateChild(name);
    o.SetAnchor({0, 0});
    o.SetPivot({0, 0});
    o.SetAnchoredPosition(at);
    o.SetSize(size);
    return o;
  }
  engine::HostObject& AddImage(const std::string& name, Vec2 at, Vec2 size, const std::string& sprite,
                               Color tint = {}) {
    auto& o = Element(engine().screenRoot(), name, at, size);
    o.AddComponent<engine::Image>(engine::Sprite{sprite}, tint);
    return o;
  }
  render::DisplayList Build() {
    // The frame comes first so that changes made since the last build, such as a destroyed
    // element, are settled before the list is made.
    Frame();
    return render::BuildDisplayList(engine());
  }
};

// std::get throws when the command holds the other kind, so a wrong order in the list fails the
// test instead of being misread.
const ImageCommand& ImageOf(const Command& c) { return std::get<ImageCommand>(c.what); }
const TextCommand& TextOf(const Command& c) { return std::get<TextCommand>(c.what); }

TEST_F(DisplayListTest, ElementsAreListedInDrawingOrderWithWhatDecidesTheirPixels) {
  auto& modal = AddImage("modal", {0, 0}, {200, 200}, "panel");
  // The modal is created first but marked persistent, which moves it behind the later elements in
  // the list.
  engine().MarkPersistent(modal);
  auto& card = AddImage("card", {100, 50}, {100, 140}, "card_1_HEART", {1, 1, 1, 0.5f});
  auto& label = card.CreateChild("label");
  label.SetSize({80, 30});
  label.AddComponent<engine::Text>("A", 20, Color{0, 0, 0, 1}, engine::TextAlign::Left).set_bold(true);
  AddImage("hidden", {400, 0}, {50, 50}, "chip").SetActive(false);
  AddImage("plain", {600, 0}, {50, 50}, "");

  const render::DisplayList list = Build();
  EXPECT_EQ(list.screen, (Vec2{1280, 720}));
  // The four are the card, its label, the plain image and the modal. The ASSERT stops the test
  // here, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(list.commands.size(), 4u) << "the hidden element is not listed";
  EXPECT_EQ(ImageOf(list.commands[0]).sprite, "card_1_HEART");
  EXPECT_EQ(ImageOf(list.commands[0]).tint, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(ImageOf(list.commands[0]).size, (Vec2{100, 140}));
  const TextCommand& text = TextOf(list.commands[1]);
  EXPECT_EQ(text.element, "label");
  EXPECT_EQ(text.text, "A");
  EXPECT_EQ(text.font_size, 20);
  EXPECT_TRUE(text.bold);
  EXPECT_EQ(text.align, engine::TextAlign::Left);
  EXPECT_FALSE(text.placed);
  EXPECT_FALSE(list.commands[1].shown()) << "a text shows once the backend has placed it";
  EXPECT_EQ(ImageOf(list.commands[2]).sprite, "") << "an image without a picture";
  EXPECT_EQ(ImageOf(list.commands[3]).sprite, "panel") << "persistent objects come last, on top";

  // The card's rectangle on the screen, y up.
  EXPECT_EQ(list.commands[0].bounds, (Box{100, 50, 200, 190}));
  EXPECT_EQ(list.commands[0].clip, (Box{0, 0, 1280, 720}));
}

TEST_F(DisplayListTest, AClearImageIsListedForItsPictureButShowsNothing) {
  // An image with zero alpha keeps its entry, so its sprite can still be read from the list; the
  // text with zero alpha below gets none.
  AddImage("fading", {0, 0}, {100, 100}, "win", {1, 1, 1, 0});
  auto& blank = Element(engine().screenRoot(), "blank", {0, 0}, {100, 40});
  blank.AddComponent<engine::Text>("");
  auto& invisible = Element(engine().screenRoot(), "invisible", {0, 0}, {100, 40});
  invisible.AddComponent<engine::Text>("x", 20, Color{1, 1, 1, 0});
  const render::DisplayList list = Build();
  ASSERT_EQ(list.commands.size(), 1u) << "texts with nothing to show are not listed";
  EXPECT_EQ(ImageOf(list.commands[0]).sprite, "win");
  EXPECT_FALSE(list.commands[0].shown());
}

TEST_F(DisplayListTest, ATurnedElementIsBoundedByItsTurnedRectangle) {
  auto& bar = AddImage("bar", {640, 360}, {200, 20}, "overlay");
  // Moving the pivot to the centre makes (640, 360) the bar's middle and the point it turns about.
  bar.SetPivot({0.5f, 0.5f});
  bar.SetLocalEulerAngles({0, 0, 90});
  // The box is copied because the list is a temporary that is gone at the end of this statement; a
  // reference would dangle.
  const Box b = Build().commands[0].bounds;
  // After a quarter turn the 200 x 20 bar is 20 wide and 200 high: 640 ± 10 and 360 ± 100. The
  // tolerance absorbs rounding in the rotation.
  EXPECT_NEAR(b.x0, 630, 1e-3);
  EXPECT_NEAR(b.x1, 650, 1e-3);
  EXPECT_NEAR(b.y0, 260, 1e-3);
  EXPECT_NEAR(b.y1, 460, 1e-3);
}

TEST_F(DisplayListTest, AScrollViewClipsItsContentToItsRectangle) {
  auto& view = AddImage("view", {100, 100}, {300, 100}, "", {0, 0, 0, 0});
  view.AddComponent<engine::ScrollRect>();
  // The row spans x 50 to 950 on the screen and so sticks out of the view, 100 to 400, on both
  // sides.
  auto& row = Element(view, "row", {-50, 0}, {900, 100});
  row.AddComponent<engine::Image>(engine::Sprite{"overlay"});
  // Positions add up through the parents: 100 - 50 + 700 puts it at x = 750, far to the right of
  // the view's edge at 400.
  auto& beyond = Element(row, "beyond", {700, 0}, {100, 100});
  beyond.AddComponent<engine::Image>(engine::Sprite{"chip"});
  AddImage("after", {0, 0}, {50, 50}, "coin");

  const render::DisplayList list = Build();
  ASSERT_EQ(list.commands.size(), 4u);
  const Box view_box{100, 100, 400, 200};
  EXPECT_EQ(list.commands[1].clip, view_box);
  EXPECT_EQ(list.commands[1].bounds, view_box) << "the row is cut to the view";
  EXPECT_EQ(list.commands[2].clip, view_box);
  EXPECT_FALSE(list.commands[2].shown()) << "scrolled wholly out of the view";
  EXPECT_EQ(list.commands[3].clip, (Box{0, 0, 1280, 720})) << "the clip ends with the view";
}

// A rendered block is placed in its element by the text's alignment and
// centred upright; the drawn-text record follows it.
TEST_F(DisplayListTest, APlacedTextSitsByItsAlignment) {
  struct Case {
    engine::TextAlign align;
    float x0;
  } cases[] = {{engine::TextAlign::Left, 100}, {engine::TextAlign::Center, 150}, {engine::TextAlign::Right, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    auto& label = Element(engine().screenRoot(), "label", {100, 300}, {200, 60});
    label.AddComponent<engine::Text>("ឈ្នះ", 28, Color{}, c.align);
    render::DisplayList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    // A 100 x 20 block in a 200 x 60 element leaves 100 pixels across and 40 upright. Left uses
    // none of the spare width, centre half and right all of it; upright, half of 40 above y = 300
    // gives 320 to 340.
    render::Place(list.commands[0], {100, 20}, {"ឈ្នះ"}, true);
    EXPECT_TRUE(TextOf(list.commands[0]).placed);
    EXPECT_EQ(list.commands[0].bounds, (Box{c.x0, 320, c.x0 + 100, 340}));
    const auto drawn = render::DrawnTexts(list);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].element, "label");
    EXPECT_EQ(drawn[0].lines, std::vector<std::string>{"ឈ្នះ"});
    EXPECT_EQ(drawn[0].x0, c.x0);
    EXPECT_EQ(drawn[0].y1, 340);
    // The next round expects exactly one command, so this label has to go before the list is built
    // again.
    engine::HostObject::Destroy(&label);
  }
}

TEST_F(DisplayListTest, ATextOutsideItsScrollViewIsNotReportedAsDrawn) {
  auto& view = AddImage("view", {100, 100}, {300, 100}, "", {0, 0, 0, 0});
  view.AddComponent<engine::ScrollRect>();
  for (int i = 0; i < 2; ++i) {
    // The first label covers x 100 to 400, just the view; the second starts at 400, where the clip
    // ends.
    auto& label = Element(view, "label" + std::to_string(i), {300.0f * float(i), 0}, {300, 100});
    label.AddComponent<engine::Text>("1,000៛");
  }
  render::DisplayList list = Build();
  ASSERT_EQ(list.commands.size(), 3u);
  // Both texts are placed, starting after the view's own image at index 0, so the second is left
  // out for its clip and not for want of placing.
  for (std::size_t i = 1; i < 3; ++i) render::Place(list.commands[i], {80, 30}, {"1,000៛"}, true);
  EXPECT_TRUE(list.commands[1].shown());
  EXPECT_FALSE(list.commands[2].shown());
  const auto drawn = render::DrawnTexts(list);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].element, "label0");
}

// A canvas group fades everything under it as one, groups within groups
// multiplying; a lingering group is still drawn once hidden.
TEST_F(DisplayListTest, ACanvasGroupFadesItsWholeTreeAndALingeringOneOutlivesItsHiding) {
  auto& panel = AddImage("panel", {0, 0}, {400, 300}, "panel", {1, 1, 1, 0.8f});
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  group.set_alpha(0.5f);
  auto& badge = Element(panel, "badge", {10, 10}, {50, 50});
  badge.AddComponent<engine::Image>(engine::Sprite{"win"});
  badge.AddComponent<engine::CanvasGroup>().set_alpha(0.5f);
  auto& label = Element(panel, "label", {10, 100}, {200, 40});
  label.AddComponent<engine::Text>("x", 20, Color{0, 0, 0, 1});
  AddImage("after", {500, 0}, {50, 50}, "coin");

  render::DisplayList list = Build();
  ASSERT_EQ(list.commands.size(), 4u);
  // The panel's own alpha is multiplied by its group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(ImageOf(list.commands[0]).tint.a, 0.4f);
  // The badge passes through both groups: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(ImageOf(list.commands[1]).tint.a, 0.25f) << "a group within a group";
  EXPECT_FLOAT_EQ(TextOf(list.commands[2]).colour.a, 0.5f);
  EXPECT_FLOAT_EQ(ImageOf(list.commands[3]).tint.a, 1.0f) << "outside the group";

  panel.SetActive(false);
  // The one command left is the image outside the panel.
  EXPECT_EQ(Build().commands.size(), 1u) << "hidden";
  group.set_lingering(true);
  list = Build();
  ASSERT_EQ(list.commands.size(), 4u) << "hidden, and still drawn while it lingers";
  EXPECT_FALSE(panel.activeInHierarchy()) << "the game sees it gone";
  // Lingering covers only the group's own hiding. A child switched off by itself still drops out,
  // leaving the panel, its label and the image outside.
  badge.SetActive(false);
  EXPECT_EQ(Build().commands.size(), 3u) << "a hidden child of a lingering group is not drawn";
}

}  // namespace
