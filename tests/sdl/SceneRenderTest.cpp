#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>
#include <thread>

#include "platform/adnetworks/AdOverlay.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SoftwarePainter.h"
#include "platform/ui/ScrollRect.h"
#include "support/RenderFixture.h"

namespace {

using engine::Color;
using engine::Vec2;

class SceneRenderTest : public testing_support::RenderTest {
 protected:
  // The rows in which what was drawn in parts differs from `whole`'s redraw
  // of the same engine.
  int RowsDifferingFromWholeRedraw(sdl::OffscreenRenderer& whole) { return RowsDiffering(offscreen_, whole); }
  // The same for what `drawn` drew in parts.
  int RowsDiffering(sdl::OffscreenRenderer& drawn, sdl::OffscreenRenderer& whole) {
    whole.Draw(engine());
    const SDL_Surface* a = drawn.surface();
    const SDL_Surface* b = whole.surface();
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      differing += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                               static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4) != 0;
    return differing;
  }
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Each channel may be off by up to 39 of 255: room for blending and rounding, yet red, blue, green
// and black stay well apart.
bool Near(SDL_Color c, int r, int g, int b) { return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40; }

TEST_F(SceneRenderTest, ElementsSitWhereTheEngineSaysWithYUp) {
  Panel("bottom_left", {0, 0}, {100, 50}, kRed, "white");
  auto& top_right = Panel("top_right", {0, 0}, {100, 50}, kBlue, "white");
  // Anchor and pivot move together: the panel's own top right corner then sits on the picture's,
  // covering x 1180 to 1280 and y 670 to 720. With the anchor alone it would lie outside the
  // picture.
  top_right.SetAnchor({1, 1});
  top_right.SetPivot({1, 1});
  Frame();
  Render("scene_corners");
  EXPECT_TRUE(Near(Pixel(10, 10), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(1270, 710), 0, 0, 255));
  // With y upside down the red panel would show here.
  EXPECT_TRUE(Near(Pixel(10, 710), 0, 0, 0));
  EXPECT_TRUE(Near(Pixel(150, 10), 0, 0, 0));
}

TEST_F(SceneRenderTest, RotationScaleAndPivotFollowTheTransform) {
  auto& bar = Panel("bar", {640, 360}, {200, 20}, kRed, "white");
  bar.SetPivot({0.5f, 0.5f});
  // Turned about its centre, the 200 by 20 bar covers x 630 to 650 and y 260 to 460. So (640, 440)
  // is inside it and (720, 360), which the flat bar would cover, is not.
  bar.SetLocalEulerAngles({0, 0, 90});
  auto& parent = Panel("parent", {100, 500}, {100, 100}, {0, 0, 0, 0});
  auto& child = parent.CreateChild("scaled");
  child.SetAnchor({0, 0});
  child.SetPivot({0, 0});
  child.SetSize({50, 50});
  // Scaling grows the child from its pivot at the parent's lower left corner: 50 becomes 100,
  // covering x 100 to 200 and y 500 to 600. Unscaled it would end at (150, 550), short of the
  // pixel checked.
  child.SetLocalScale({2, 2, 1});
  child.AddComponent<engine::Image>(engine::Sprite{"white"}, kBlue);
  Frame();
  Render("scene_transform");
  EXPECT_TRUE(Near(Pixel(640, 440), 255, 0, 0)) << "turned upright";
  EXPECT_TRUE(Near(Pixel(720, 360), 0, 0, 0)) << "no longer lying flat";
  EXPECT_TRUE(Near(Pixel(190, 590), 0, 0, 255)) << "twice its size";
  EXPECT_TRUE(Near(Pixel(210, 610), 0, 0, 0));
}

TEST_F(SceneRenderTest, AHalfTurnDrawsThePictureUpsideDown) {
  // A gradient from light at its top to dark at its bottom: turned half
  // round, the dark end is at the top. A half turn has no cross terms, as a
  // picture that is not turned at all.
  auto& plain = Panel("plain", {400, 360}, {200, 200}, {1, 1, 1, 1}, "backdrop");
  plain.SetPivot({0.5f, 0.5f});
  auto& turned = Panel("turned", {880, 360}, {200, 200}, {1, 1, 1, 1}, "backdrop");
  turned.SetPivot({0.5f, 0.5f});
  turned.SetLocalEulerAngles({0, 0, 180});
  Frame();
  Render("scene_half_turn");
  EXPECT_TRUE(Near(Pixel(400, 450), 0x2f, 0x9a, 0x55)) << "upright: light at the top";
  EXPECT_TRUE(Near(Pixel(880, 450), 0x0f, 0x4a, 0x26)) << "half turned: dark at the top";
  EXPECT_TRUE(Near(Pixel(880, 270), 0x2f, 0x9a, 0x55)) << "and light at the bottom";
}

TEST_F(SceneRenderTest, HiddenIsNotDrawnAndPersistentObjectsDrawOnTop) {
  // Made before the red panel, so being created last cannot be what puts it on top. Both panels
  // cover (100, 100); only the red one reaches (250, 250).
  auto& persistent = Panel("modal", {0, 0}, {200, 200}, kBlue, "white");
  engine().MarkPersistent(persistent);
  Panel("under", {0, 0}, {300, 300}, kRed, "white");
  Panel("hidden", {400, 0}, {100, 100}, kRed, "white").SetActive(false);
  Frame();
  Render();
  EXPECT_TRUE(Near(Pixel(100, 100), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(250, 250), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(450, 50), 0, 0, 0));
}

TEST_F(SceneRenderTest, ColourTintsAndNoSpriteIsARoundedPanel) {
  Panel("tinted_card", {100, 100}, {100, 140}, {0.5f, 0.5f, 0.5f, 1}, "paper");
  Panel("plain", {400, 100}, {200, 100}, {0, 1, 0, 1});
  Panel("unknown", {700, 100}, {200, 100}, {1, 1, 1, 1}, "no_such_picture");
  auto& turned = Panel("turned", {1000, 400}, {100, 100}, {0.5f, 0.5f, 0.5f, 1}, "white");
  turned.SetPivot({0.5f, 0.5f});
  turned.SetLocalEulerAngles({0, 0, 30});
  Frame();
  Render("scene_tint");
  const SDL_Color card_paper = Pixel(110, 225);  // near the top-left corner, inside
  // Half the paper's own brightness is expected: untinted, the same spot would be about twice as
  // bright and fail the upper limit.
  EXPECT_LT(card_paper.r, 160);
  EXPECT_GT(card_paper.r, 100);
  EXPECT_TRUE(Near(Pixel(500, 150), 0, 255, 0));
  EXPECT_TRUE(Near(Pixel(401, 101), 0, 0, 0)) << "the corner is rounded off";
  SDL_Color fallback = Pixel(800, 150);
  EXPECT_TRUE(fallback.r > 60 && fallback.r < 220 && std::abs(fallback.r - fallback.b) < 40) << "a neutral grey panel";
  EXPECT_TRUE(log().Contains("no picture named 'no_such_picture'"));
  // A tint of 0.5 turns white into 128; applied twice it would give 64, outside what Near allows.
  EXPECT_TRUE(Near(Pixel(1000, 400), 128, 128, 128)) << "a turned picture is tinted once";
}

// Puts a text on an object of its own, anchored and pivoted at the lower left, so that at is the
// element's lower left corner in the picture. The returned component leads back to its object
// through host().
engine::Text& AddText(engine::Engine& engine, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                      float font = 28) {
  auto& o = engine.CreateObject(name);
  o.SetAnchor({0, 0});
  o.SetPivot({0, 0});
  o.SetAnchoredPosition(at);
  o.SetSize(size);
  return o.AddComponent<engine::Text>(text, font, Color{1, 1, 1, 1});
}

TEST_F(SceneRenderTest, KhmerTextIsWrappedShrunkAndKeptInsideItsElement) {
  // The quit question, with its zero-width space before the question mark.
  const std::string quit = "តើអ្នកប្រាកដជាចង់  បិទល្បែងនេះមែនទេ\u200b  ?";
  AddText(engine(), "wrapped", quit, {40, 500}, {260, 160}, 30);
  AddText(engine(), "shrunk", "1,000,000,000៛", {40, 300}, {120, 40}, 40);
  AddText(engine(), "roomy", "លេងម្ដងទៀត", {400, 300}, {400, 80}, 32);
  Frame();
  Render("scene_text");
  ExpectTextsReadable("text scene");
  for (const auto& t : offscreen_.scene().drawnTexts()) {
    for (const auto& line : t.lines) EXPECT_EQ(line.find("\u200b"), std::string::npos) << "a zero-width space drawn";
    if (t.element == "wrapped") {
      EXPECT_GE(t.lines.size(), 2u) << "one line cannot hold the question in 260 pixels";
    } else if (t.element == "shrunk") {
      // Half a pixel of grace over the element's height of 40.
      EXPECT_LT(t.y1 - t.y0, 40.5f);
    } else {
      EXPECT_EQ(t.lines.size(), 1u);
    }
  }
}

TEST_F(SceneRenderTest, AScrollViewShowsItsContentOnlyInsideItself) {
  auto& view = Panel("view", {100, 100}, {300, 100}, {0, 0, 0, 0});
  view.AddComponent<engine::ScrollRect>();
  auto& row = view.CreateChild("row");
  row.SetAnchor({0, 0});
  row.SetPivot({0, 0});
  row.SetSize({900, 100});
  row.AddComponent<engine::Image>(engine::Sprite{"white"}, kRed);
  for (int i = 0; i < 3; ++i) {
    auto& label = row.CreateChild("label" + std::to_string(i));
    label.SetAnchor({0, 0});
    label.SetPivot({0, 0});
    // The labels start at x 100, 400 and 700 in the picture. The view ends at 400, so label1 only
    // touches its edge, and touching must not count as being seen.
    label.SetAnchoredPosition({300.0f * float(i), 0});
    label.SetSize({300, 100});
    label.AddComponent<engine::Text>("ឈ្នះ " + std::to_string(i));
  }
  Frame();
  Render("scene_scroll");
  EXPECT_TRUE(Near(Pixel(390, 150), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(410, 150), 0, 0, 0)) << "the row goes on beyond the view, unseen";
  ASSERT_EQ(offscreen_.scene().drawnTexts().size(), 1u) << "the labels scrolled out are not drawn";
  EXPECT_EQ(offscreen_.scene().drawnTexts()[0].element, "label0");
}

// The software path redraws only what changed; the picture must come out as
// a whole redraw would make it, frame after frame.
TEST_F(SceneRenderTest, DrawingOnlyTheChangesGivesTheWholePicture) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& wheel = Panel("disc", {400, 200}, {300, 300}, {1, 1, 1, 1}, "disc");
  wheel.SetPivot({0.5f, 0.5f});
  auto& card = Panel("card", {900, 100}, {100, 140}, {1, 1, 1, 1}, "paper");
  auto& label = engine().CreateObject("label");
  label.SetSize({300, 60});
  auto& text = label.AddComponent<engine::Text>("1,000៛");
  Frame();
  Render();
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  for (int i = 1; i <= 4; ++i) {
    wheel.SetLocalEulerAngles({0, 0, 7.0f * float(i)});
    card.SetAnchoredPosition({900.0f - 40.0f * float(i), 100});
    if (i == 3) text.set_text("2,000៛");
    const auto changed = offscreen_.DrawChanges(engine());
    ASSERT_FALSE(changed.empty());
    for (const render::Rect& r : changed) EXPECT_LT(r.w * r.h, 1280 * 720) << "frame " << i << " redrew everything";
    EXPECT_EQ(RowsDifferingFromWholeRedraw(whole), 0) << "rows differing from a whole redraw in frame " << i;
  }
  EXPECT_TRUE(offscreen_.DrawChanges(engine()).empty()) << "nothing moved, nothing drawn";
}

// Cards turning all over the screen at once, as opponents' cards flip:
// more small changes far apart than are drawn one by one, merged into a
// few parts. The picture is the one a whole redraw makes, to the byte.
TEST_F(SceneRenderTest, ManyChangesFarApartAreDrawnInAFewPartsAsAWholeRedrawWould) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  std::vector<engine::HostObject*> cards;
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{40.0f + 105.0f * float(i), i % 2 ? 520.0f : 80.0f + 30.0f * float(i)};
    auto& card = Panel("card" + std::to_string(i), at, {70, 100}, {1, 1, 1, i % 3 ? 1.0f : 0.7f}, "paper");
    card.SetPivot({0.5f, 0.5f});
    cards.push_back(&card);
  }
  auto& label = engine().CreateObject("label");
  label.SetAnchoredPosition({640, 360});
  label.SetSize({300, 60});
  auto& text = label.AddComponent<engine::Text>("-200៛");
  Frame();
  Render();
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  for (int frame = 1; frame <= 6; ++frame) {
    // Each card narrows and widens as it turns over, a fraction of a pixel
    // at a time.
    for (std::size_t i = 0; i < cards.size(); ++i)
      cards[i]->SetLocalScale({0.2f + 0.8f * std::fabs(std::cos(0.37f * float(frame) + 0.2f * float(i))), 1, 1});
    if (frame == 4) text.set_text("-400៛");
    const auto changed = offscreen_.DrawChanges(engine());
    ASSERT_FALSE(changed.empty());
    EXPECT_LE(changed.size(), 6u) << "frame " << frame;
    long area = 0;
    for (const render::Rect& r : changed) area += r.area();
    EXPECT_LT(area, 1280 * 720 / 2) << "frame " << frame << " redrew most of the screen";
    EXPECT_EQ(RowsDifferingFromWholeRedraw(whole), 0) << "rows differing from a whole redraw in frame " << frame;
  }
}

// A solid plate over most of the screen (a full-screen ad) hides what
// turns under it: nothing is drawn for a card wholly under it, and a card
// at its rounded edge is drawn as a whole redraw draws it.
TEST_F(SceneRenderTest, WhatTurnsUnderASolidPlateIsNotDrawnAndItsEdgesStayRight) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& hidden = Panel("hidden", {500, 300}, {70, 100}, {1, 1, 1, 1}, "paper");
  auto& edge = Panel("edge", {20, 20}, {70, 100}, {1, 1, 1, 1}, "paper");
  Panel("ad", {30, 30}, {1220, 660}, {0.05f, 0.05f, 0.08f, 1});
  Frame();
  Render();
  offscreen_.DrawChanges(engine());
  hidden.SetLocalScale({0.5f, 1, 1});
  EXPECT_TRUE(offscreen_.DrawChanges(engine()).empty()) << "a card under the plate was drawn";
  edge.SetLocalScale({0.5f, 1, 1});
  hidden.SetLocalScale({0.3f, 1, 1});
  EXPECT_FALSE(offscreen_.DrawChanges(engine()).empty());
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  EXPECT_EQ(RowsDifferingFromWholeRedraw(whole), 0) << "rows differing from a whole redraw";
}

// A plate whose middle is shaded but solid hides the part of a turning
// wheel under it: only what shows beside the plate is drawn again.
TEST_F(SceneRenderTest, AShadedPlateHidesWhatTurnsUnderIt) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& wheel = Panel("disc", {400, 150}, {300, 300}, {1, 1, 1, 1}, "disc");
  wheel.SetPivot({0.5f, 0.5f});
  Panel("plate", {90, 200}, {1100, 300}, {1, 1, 1, 1}, "shaded_plate");
  Frame();
  Render();
  offscreen_.DrawChanges(engine());
  wheel.SetLocalEulerAngles({0, 0, 9});
  const std::vector<render::Rect> changed = offscreen_.DrawChanges(engine());
  ASSERT_FALSE(changed.empty());
  // The plate's middle, in device pixels with y down, a border in from its edges.
  const render::Rect middle{150, 720 - 500 + 40, 900, 300 - 80};
  for (const render::Rect& part : changed) EXPECT_FALSE(part.Overlaps(middle)) << part.x << "," << part.y;
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  EXPECT_EQ(RowsDifferingFromWholeRedraw(whole), 0) << "rows differing from a whole redraw";
}

// A whole redraw leaves out what lies under a solid plate, where the plate
// hides it: around the plate the picture is the one without it, on its
// middle the one without what lies under it, the text over it included.
TEST_F(SceneRenderTest, AWholeRedrawDrawsAroundASolidPlateAndOnlyWhatIsOverIt) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& wheel = Panel("disc", {400, 150}, {300, 300}, {1, 1, 1, 1}, "disc");
  wheel.SetPivot({0.5f, 0.5f});
  wheel.SetLocalEulerAngles({0, 0, 20});
  auto& plate = Panel("plate", {90, 200}, {1100, 300}, {1, 1, 1, 1}, "shaded_plate");
  auto& label = engine().CreateObject("label");
  label.SetAnchor({0, 0});
  label.SetPivot({0, 0});
  label.SetAnchoredPosition({300, 300});
  label.SetSize({300, 60});
  label.AddComponent<engine::Text>("1,000៛").set_color({0.2f, 0.1f, 0, 1});
  auto picture = [&] {
    Frame();
    Render();
    const SDL_Surface* s = offscreen_.surface();
    std::vector<Uint32> pixels(std::size_t(s->w) * std::size_t(s->h));
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&pixels[std::size_t(y) * std::size_t(s->w)], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                  std::size_t(s->w) * 4);
    return pixels;
  };
  const std::vector<Uint32> all = picture();
  wheel.SetActive(false);
  const std::vector<Uint32> without_wheel = picture();
  wheel.SetActive(true);
  label.SetActive(false);
  const std::vector<Uint32> without_label = picture();
  plate.SetActive(false);
  const std::vector<Uint32> without_plate = picture();
  // The plate in device pixels with y down, its middle a border in, and the label.
  const render::Rect outer{90 - 2, 720 - 500 - 2, 1100 + 4, 300 + 4}, middle{110, 720 - 500 + 20, 1060, 260};
  const render::Rect text{300, 720 - 360, 300, 60};
  int around = 0, inside = 0, ink = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const std::size_t i = std::size_t(y) * 1280 + std::size_t(x);
      const render::Rect at{x, y, 1, 1};
      if (!at.Overlaps(outer)) around += all[i] != without_plate[i];
      else if (at.Overlaps(middle)) inside += all[i] != without_wheel[i];
      if (at.Overlaps(text)) ink += all[i] != without_label[i];
    }
  EXPECT_EQ(around, 0) << "pixels around the plate unlike the picture without it";
  EXPECT_EQ(inside, 0) << "pixels on the plate unlike the picture without what lies under it";
  EXPECT_GT(ink, 100) << "the text over the plate";
}

// A frame that shows many pictures not painted yet (a panel opening) is not
// painted until the painters are through with them, and then draws as a
// whole redraw does; one with a new text or two does not wait.
TEST_F(SceneRenderTest, AFrameWaitsForManyNewPicturesButNotForATextOrTwo) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  Frame();
  Render();
  auto& label = engine().CreateObject("label");
  label.SetAnchoredPosition({450, 330});
  label.SetSize({300, 60});
  label.AddComponent<engine::Text>("1,000៛");
  Frame();
  EXPECT_TRUE(offscreen_.scene().Painted(engine())) << "one new text";
  offscreen_.DrawChanges(engine());
  for (int i = 0; i < 40; ++i)
    Panel("word" + std::to_string(i), {float(30 * i), 100}, {96, 48}, {1, 1, 1, 1}, "word_" + std::to_string(i));
  Frame();
  EXPECT_FALSE(offscreen_.scene().Painted(engine())) << "forty new pictures";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!offscreen_.scene().Painted(engine()) && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  EXPECT_TRUE(offscreen_.scene().Painted(engine()));
  EXPECT_FALSE(offscreen_.DrawChanges(engine()).empty());
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  EXPECT_EQ(RowsDifferingFromWholeRedraw(whole), 0) << "rows differing from a whole redraw";
}

// Without painters (the page) such a frame is not drawn until the turns
// before it have painted what it shows, some in each; then it draws as a
// whole redraw does.
TEST_F(SceneRenderTest, WithoutPaintersAFrameOfManyNewPicturesWaitsForTurnsThatPaintThem) {
  sdl::FontLibrary fonts;
  sdl::Painter painter{fonts, testing_support::Pictures(), 0};
  sdl::OffscreenRenderer alone{painter, 1280, 720, 0};
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  Frame();
  alone.Draw(engine());
  auto& label = engine().CreateObject("label");
  label.SetAnchoredPosition({450, 330});
  label.SetSize({300, 60});
  label.AddComponent<engine::Text>("1,000៛");
  Frame();
  EXPECT_TRUE(alone.scene().Painted(engine())) << "one new text";
  alone.DrawChanges(engine());
  for (int i = 0; i < 40; ++i)
    Panel("word" + std::to_string(i), {float(30 * i), 100}, {96, 48}, {1, 1, 1, 1}, "word_" + std::to_string(i));
  Frame();
  int turns = 0;
  while (!alone.scene().Painted(engine()) && turns < 1000) ++turns;
  EXPECT_GE(turns, 1) << "the first turn only paints";
  EXPECT_LT(turns, 1000) << "the turns paint it all";
  EXPECT_FALSE(alone.DrawChanges(engine()).empty());
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  EXPECT_EQ(RowsDiffering(alone, whole), 0) << "rows differing from a whole redraw";
}

// A turning wheel under a dim layer and a panel: the panel is kept as pixels
// and laid over the wheel in each frame, and the picture stays the one a
// whole redraw gives, to rounding.
TEST_F(SceneRenderTest, AStillPanelOverWhatMovesIsLaidOverItAsAWholeRedrawWouldDrawIt) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& wheel = Panel("disc", {400, 300}, {300, 300}, {1, 1, 1, 1}, "disc");
  wheel.SetPivot({0.5f, 0.5f});
  Panel("dim", {0, 0}, {1280, 720}, {0, 0, 0, 0.6f}, "white");
  Panel("panel", {300, 200}, {500, 300}, {1, 1, 1, 1}, "paper");
  Panel("half", {250, 150}, {200, 200}, {0.2f, 0.4f, 1, 0.5f}, "white");
  auto& label = engine().CreateObject("label");
  label.SetAnchoredPosition({450, 330});
  label.SetSize({300, 60});
  label.AddComponent<engine::Text>("1,000៛");
  Frame();
  Render();
  sdl::OffscreenRenderer whole{testing_support::Pictures()};
  for (int i = 1; i <= 3; ++i) {
    wheel.SetLocalEulerAngles({0, 0, 7.0f * float(i)});
    ASSERT_FALSE(offscreen_.DrawChanges(engine()).empty());
    whole.Draw(engine());
    const SDL_Surface* a = offscreen_.surface();
    const SDL_Surface* b = whole.surface();
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w * 4; ++x)
        if (x % 4 != 3)
          worst = std::max(worst, std::abs(int(static_cast<const Uint8*>(a->pixels)[y * a->pitch + x]) -
                                           int(static_cast<const Uint8*>(b->pixels)[y * b->pitch + x])));
    EXPECT_LE(worst, 3) << "largest difference from a whole redraw in frame " << i;
  }
}

// A picture of one colour (a dim layer) is filled, at any size, where a
// stretched copy of it would land, with its tint.
TEST_F(SceneRenderTest, APictureOfOneColourIsFilledTintedWhereItLands) {
  Panel("felt", {0, 0}, {1280, 720}, kRed, "white");
  Panel("dim", {100, 100}, {900, 500}, {0.5f, 1, 1, 0.5f}, "white");
  Frame();
  Render();
  EXPECT_TRUE(Near(Pixel(110, 110), 191, 128, 128)) << "half of a white tinted half red, over red";
  EXPECT_TRUE(Near(Pixel(990, 590), 191, 128, 128));
  EXPECT_TRUE(Near(Pixel(98, 300), 255, 0, 0)) << "nothing left of it";
  EXPECT_TRUE(Near(Pixel(1002, 300), 255, 0, 0)) << "nothing right of it";
  EXPECT_TRUE(Near(Pixel(500, 602), 255, 0, 0)) << "nothing above it";
}

TEST_F(SceneRenderTest, AFullScreenAdCoversTheScreenToItsCorners) {
  Panel("felt", {0, 0}, {1280, 720}, kRed, "white");
  adnetworks::AdOverlay::Options ad;
  ad.name = "Ad";
  ad.title = "Test Ad";
  adnetworks::AdOverlay::Open(ad);
  Frame();
  Render();
  const engine::Color c = adnetworks::kOverlayColor;
  for (const Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{1279.5f, 0.5f}, Vec2{0.5f, 719.5f}, Vec2{1279.5f, 719.5f}})
    EXPECT_TRUE(Near(Pixel(corner.x, corner.y), int(c.r * 255), int(c.g * 255), int(c.b * 255)))
        << "the game shows at " << corner.x << "," << corner.y;
}

TEST_F(SceneRenderTest, ATurningRoundPictureRedrawsOnlyTheCircleItsInkCanReach) {
  Panel("felt", {0, 0}, {1280, 720}, {1, 1, 1, 1}, "backdrop");
  auto& wheel = Panel("disc", {640, 360}, {300, 300}, {1, 1, 1, 1}, "disc");
  wheel.SetPivot({0.5f, 0.5f});
  wheel.SetLocalEulerAngles({0, 0, 40});
  Frame();
  Render();
  // Brings the renderer up to date first, so that the area measured below belongs to the turn from
  // 40 to 45 degrees alone.
  offscreen_.DrawChanges(engine());
  wheel.SetLocalEulerAngles({0, 0, 45});
  // The areas are added up, so the old and new place of the disc must not be reported as two
  // overlapping rectangles: that would come to about 180,000 pixels, against a limit of 102,400.
  long area = 0;
  for (const render::Rect& r : offscreen_.DrawChanges(engine())) area += long(r.w) * r.h;
  // The turned square's bounds would be about 424 pixels a side; the disc's
  // are the picture's own 300, with a few pixels for the filtered edge.
  EXPECT_GT(area, 290L * 290);
  EXPECT_LT(area, 320L * 320);
}

TEST_F(SceneRenderTest, TextIsRenderedAgainOnlyWhenItChanges) {
  auto& money = AddText(engine(), "money", "1,000៛", {40, 300}, {300, 60});
  auto& moving = AddText(engine(), "moving", "ឈ្នះ", {40, 100}, {300, 60});
  Frame();
  Render();
  // The count runs on for as long as the renderer lives, so later checks are made relative to this
  // one.
  const auto first = offscreen_.painter().texts().renderCount();
  EXPECT_EQ(first, 2u);
  moving.host().SetAnchoredPosition({400, 100});  // moving a text is not a new text
  Render();
  Render();
  EXPECT_EQ(offscreen_.painter().texts().renderCount(), first);
  money.set_text("2,000៛");
  Render();
  EXPECT_EQ(offscreen_.painter().texts().renderCount(), first + 1);
  // The same words in bold are a different picture, so the weight must be part of what tells one
  // text from another.
  money.set_bold(true);
  Render();
  EXPECT_EQ(offscreen_.painter().texts().renderCount(), first + 2);
}

}  // namespace

namespace {

// A small Khmer word turned a few degrees, as the gift's label shakes with
// it, keeps its ink from one angle to the next: each glyph's strokes stay
// as heavy as upright. Turning by the nearest pixel drops a stroke's pixels
// at one angle and doubles them at the next, and with them the stroke that
// tells ក from ភ.
TEST_F(SceneRenderTest, ATurnedTextKeepsItsStrokes) {
  auto& label = AddText(engine(), "label", "ក ភ", {640, 360}, {200, 60}, 15);
  label.set_bold(true);
  label.host().SetPivot({0.5f, 0.5f});  // turned about its centre
  // The ink of each half of the word (a letter each), device pixels.
  auto ink = [&](int from_x, int to_x) {
    float sum = 0;
    for (int y = 330; y < 390; ++y)
      for (int x = from_x; x < to_x; ++x) sum += float(Pixel(float(x) + 0.5f, 720.0f - float(y) - 0.5f).g);
    return sum;
  };
  Frame();
  Render();
  const float left = ink(590, 640), right = ink(640, 690);
  ASSERT_GT(left, 255 * 20);
  ASSERT_GT(right, 255 * 20);
  float worst = 0;
  for (float degrees = -8; degrees <= 8; degrees += 0.5f) {
    label.host().SetLocalEulerAngles({0, 0, degrees});
    Frame();
    Render();
    worst = std::max({worst, std::fabs(ink(590, 640) / left - 1), std::fabs(ink(640, 690) / right - 1)});
  }
  // Filtered, about 6 %; by the nearest pixel, 14 %.
  EXPECT_LT(worst, 0.09f) << "the most a letter's ink changed while turning";
}

}  // namespace

namespace {

// A panel drawn at one and a half device pixels per logical pixel, at a
// place and size of fractions of a pixel (where a grow-in ends), has
// straight edges: its nine pieces meet on whole device pixels, so that
// each edge runs on from one corner piece to the other without a step.
TEST_F(SceneRenderTest, APanelsEdgesHaveNoStepsAtTheOutputsPixels) {
  sdl::OffscreenRenderer big(testing_support::Pictures(), 1920, 1080);
  Panel("panel", {100.3f, 100.6f}, {300.4f, 200.2f}, kRed, "paper");
  Frame();
  big.Draw(engine());
  SDL_Surface* s = big.surface();
  auto red = [&](int x, int y) {
    return float((reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 16) & 0xff);
  };
  // Where the ink crosses half along a run of pixels: the edge's place to
  // a fraction of a pixel.
  auto crossing = [&](auto at, int from, int step) {
    for (int i = from;; i += step)
      if (at(i) >= 128) return float(i) - float(step) * (at(i) - 128) / std::max(1.0f, at(i) - at(i - step));
  };
  // The panel covers device x 150.45..601.05 and y (down) 628.8..929.1; its
  // corner pieces are 18 device pixels, and the edge pieces stretched from
  // their few pixels filter in a trace of the corner's curve over as many
  // again. Past that, an edge is one straight line: a piece off by a step
  // would be a whole pixel off.
  const int left = 150, right = 601, top = 628, bottom = 929, corner = 36;
  constexpr float kStep = 0.5f;
  const float left_edge = crossing([&](int x) { return red(x, 780); }, left - 2, 1);
  const float top_edge = crossing([&](int y) { return red(375, y); }, top - 2, 1);
  for (int y = top + corner; y < bottom - corner; ++y) {
    ASSERT_NEAR(crossing([&](int x) { return red(x, y); }, left - 2, 1), left_edge, kStep) << "left edge, row " << y;
    ASSERT_NEAR(crossing([&](int x) { return red(x, y); }, right + 2, -1), crossing([&](int x) { return red(x, 780); }, right + 2, -1), kStep)
        << "right edge, row " << y;
  }
  for (int x = left + corner; x < right - corner; ++x) {
    ASSERT_NEAR(crossing([&](int y) { return red(x, y); }, top - 2, 1), top_edge, kStep) << "top edge, column " << x;
    ASSERT_NEAR(crossing([&](int y) { return red(x, y); }, bottom + 2, -1), crossing([&](int y) { return red(375, y); }, bottom + 2, -1), kStep)
        << "bottom edge, column " << x;
  }
}

}  // namespace
