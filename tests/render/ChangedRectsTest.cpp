#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ChangedRects.h"

namespace {

using engine::Color;
using render::Box;
using render::Command;
using render::DisplayList;
using render::Rect;

constexpr Box kScreen{0, 0, 1280, 720};

// An upright picture over `at` (logical pixels, y up).
Command Image(Box at, const std::string& sprite = "panel", Color tint = {}) {
  // The clip stays the whole screen, and the bounds are the part of `at` that lies on it.
  render::ImageCommand image{sprite, {}, {at.x0, at.y0}, {at.width(), at.height()}, tint};
  return {image, kScreen, at.Intersect(kScreen)};
}

Command Label(Box at, const std::string& text) {
  render::TextCommand command;
  command.text = text;
  command.min = {at.x0, at.y0};
  command.size = {at.width(), at.height()};
  Command c{command, kScreen, {}};
  // The block is as large as its element, so no alignment can shift it and the bounds come out as
  // `at`. Until it is placed, the command has empty bounds.
  render::Place(c, command.size, {text}, true);
  return c;
}

// Only the bounds are emptied; the sprite stays, so two clear commands can still differ in their
// picture.
Command Clear(Command c) {
  c.bounds = {};
  return c;
}

// A wide panel near the end of its grow-in: scaled by `scale` about the
// screen's left edge.
Command Scaled(float scale) {
  Command c = Image({0, 100, 1000, 400});
  auto& image = std::get<render::ImageCommand>(c.what);
  image.transform = {{0, 0}, {scale, 0}, {0, 1}};
  c.bounds = {0, 100, 1000 * scale, 400};
  return c;
}

DisplayList List(std::vector<Command> commands) { return {{1280, 720}, std::move(commands)}; }

// Seven small pictures in a row, far apart.
std::vector<Command> Row(float dy) {
  // At most 14 spots of about 24 x 24 pixels change between two rows, a tiny part of the screen,
  // so it is their number and not their area that makes the whole screen redrawn.
  std::vector<Command> row;
  for (int i = 0; i < 7; ++i) row.push_back(Image({150.0f * float(i), 10 + dy, 150.0f * float(i) + 20, 30 + dy}));
  return row;
}

struct Case {
  const char* what;
  std::vector<Command> before, after;
  std::vector<Rect> changed;  // y down, with two pixels of margin
};

TEST(ChangedRectsTest, WhatDiffersIsRedrawnWhereItWasAndWhereItIs) {
  const Box a{100, 100, 200, 200}, b{300, 100, 400, 200};
  const Rect at_a{98, 518, 104, 104}, at_b{298, 518, 104, 104};
  const Case cases[] = {
      {"nothing changed", {Image(a), Label(b, "1,000")}, {Image(a), Label(b, "1,000")}, {}},
      {"a hair's move may cross a pixel's edge",
       {Image(a)},
       {Image({100.001f, 100, 200.001f, 200})},
       {{98, 518, 105, 104}}},
      {"moved", {Image(a)}, {Image(b)}, {at_b, at_a}},
      {"tinted in place", {Image(a)}, {Image(a, "panel", {1, 0, 0, 1})}, {at_a}},
      {"another picture", {Image(a)}, {Image(a, "chip")}, {at_a}},
      {"appeared", {Image(a)}, {Image(a), Image(b)}, {at_b}},
      {"went", {Image(a), Image(b)}, {Image(a)}, {at_b}},
      {"a clear picture changes nothing", {Image(a), Clear(Image(b))}, {Image(a), Clear(Image(b, "chip"))}, {}},
      {"a text changed", {Label(a, "1,000")}, {Label(a, "2,000")}, {at_a}},
      {"two overlapping parts become one",
       {Image(a), Image({150, 150, 250, 250})},
       {Image(a, "chip"), Image({150, 150, 250, 250}, "chip")},
       {{98, 468, 154, 154}}},
      {"a wide panel's last step of scale moves its far edge",
       {Scaled(0.996f)},
       {Scaled(1)},
       {{0, 318, 1002, 304}}},
      {"drawing order swapped", {Image(a), Image(b)}, {Image(b), Image(a)}, {at_b, at_a}},
      {"cut at the screen's edge", {Image({0, 0, 50, 50})}, {Image({0, 0, 50, 50}, "chip")}, {{0, 668, 52, 52}}},
      {"most of the screen is the whole screen",
       {Image({0, 0, 1280, 700})},
       {Image({0, 1, 1280, 701})},
       {{0, 0, 1280, 720}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> changed = render::ChangedRects(List(c.before), List(c.after));
    EXPECT_EQ(changed, c.changed);
  }
}

// Where each command that changed was and is, as the parts must cover it:
// its bounds with the margin, y down, cut to the screen.
std::vector<Rect> Marks(const std::vector<Command>& changed) {
  std::vector<Rect> marks;
  for (const Command& c : changed) {
    const Rect r{int(c.bounds.x0) - 2, int(720 - c.bounds.y1) - 2, int(c.bounds.width()) + 4, int(c.bounds.height()) + 4};
    marks.push_back(r.Intersect({0, 0, 1280, 720}));
  }
  return marks;
}

// Many small changes far apart are merged into a few parts, never the
// whole screen: the parts stay within the screen, never overlap, and
// every pixel that changed lies in one of them.
TEST(ChangedRectsTest, ManyPartsAreMergedIntoAFewThatCoverEveryChange) {
  struct MergeCase {
    const char* what;
    std::vector<Command> before, after;
    std::size_t most_area;  // of the parts together, at most
  };
  // Cards turning in four seats and a label in the middle, as opponents'
  // cards flip: five in each seat, small and far apart.
  std::vector<Command> seats_before, seats_after;
  const float seat_x[4] = {40, 500, 980, 500}, seat_y[4] = {300, 560, 300, 60};
  for (int seat = 0; seat < 4; ++seat)
    for (int card = 0; card < 5; ++card) {
      const float x = seat_x[seat] + 52.0f * float(card), y = seat_y[seat];
      seats_before.push_back(Image({x, y, x + 48, y + 70}, "back"));
      seats_after.push_back(Image({x + 10, y, x + 38, y + 70}, "face"));
    }
  seats_before.push_back(Label({560, 340, 720, 380}, "-200"));
  seats_after.push_back(Label({560, 340, 720, 380}, "-400"));
  // A grid of dots over the whole screen: merging them can only end near
  // the whole screen.
  std::vector<Command> dots_before, dots_after;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j) {
      const float x = 20 + 160.0f * float(i), y = 20 + 140.0f * float(j);
      dots_before.push_back(Image({x, y, x + 8, y + 8}));
      dots_after.push_back(Image({x, y, x + 8, y + 8}, "chip"));
    }
  const MergeCase cases[] = {
      {"seven apart in a row", Row(0), Row(300), 1280 * 150},
      {"the seats' cards turning", seats_before, seats_after, 1280 * 720 / 2},
      {"dots all over", dots_before, dots_after, 1280 * 720},
      {"cut at the screen's edges",
       {Image({-30, -30, 10, 10}), Image({1270, 710, 1300, 740}), Image({-20, 700, 30, 760}), Image({1250, -5, 1290, 30}),
        Image({600, -40, 640, 5}), Image({-50, 300, 5, 340}), Image({1275, 300, 1330, 340})},
       {Image({-30, -30, 10, 10}, "x"), Image({1270, 710, 1300, 740}, "x"), Image({-20, 700, 30, 760}, "x"),
        Image({1250, -5, 1290, 30}, "x"), Image({600, -40, 640, 5}, "x"), Image({-50, 300, 5, 340}, "x"),
        Image({1275, 300, 1330, 340}, "x")},
       1280 * 720 / 2},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> parts = render::ChangedRects(List(c.before), List(c.after));
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), 6u);
    long area = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      area += parts[i].area();
      EXPECT_EQ(parts[i].Intersect({0, 0, 1280, 720}), parts[i]) << "part " << i << " leaves the screen";
      for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j])) << i << " and " << j;
    }
    EXPECT_LE(area, long(c.most_area));
    // The parts never overlap, so a change's pixels inside them add up to
    // all of its pixels only when it is covered.
    std::vector<Command> changed = c.before;
    changed.insert(changed.end(), c.after.begin(), c.after.end());
    for (const Rect& mark : Marks(changed)) {
      long inside = 0;
      for (const Rect& part : parts) inside += mark.Intersect(part).area();
      EXPECT_EQ(inside, mark.area()) << "a change at " << mark.x << "," << mark.y << " is left out";
    }
  }
}

// A picture a painter knows to be solid hides what changes under it (a
// full-screen ad over the table whose cards still turn, a panel over the
// turning wheel); what changes over it, beside it, or while it changes
// itself is drawn.
TEST(ChangedRectsTest, WhatChangesUnderAStillSolidPictureIsHidden) {
  auto solid = [](Command c, Box covers) {
    c.covers = covers;
    return c;
  };
  const Command ad = solid(Image({0, 0, 1280, 720}, "ad"), {10, 10, 1270, 710});
  const Command card = Image({100, 100, 200, 200}, "back"), turned = Image({120, 100, 180, 200}, "face");
  const Command edge = Image({0, 0, 40, 40}, "back"), edge_turned = Image({0, 0, 30, 40}, "face");
  const Command countdown = Label({600, 300, 680, 340}, "5"), counted = Label({600, 300, 680, 340}, "4");
  const Command plate = solid(Image({0, 200, 1280, 500}, "plate"), {0, 200, 1280, 500});
  const Command wheel = Image({500, 100, 800, 600}, "wheel"), wheel_turned = Image({501, 100, 801, 600}, "wheel");
  struct HiddenCase {
    const char* what;
    std::vector<Command> before, after;
    std::vector<Rect> changed;
  };
  const HiddenCase cases[] = {
      {"a card turning under the ad", {card, ad}, {turned, ad}, {}},
      {"a card turning partly beside the ad: what shows beside it",
       {edge, ad},
       {edge_turned, ad},
       {{0, 710, 42, 10}, {0, 678, 10, 32}}},
      {"the wheel turning under a plate across it: above and below it",
       {wheel, plate},
       {wheel_turned, plate},
       {{498, 118, 305, 102}, {498, 520, 305, 102}}},
      {"the countdown on the ad", {card, ad, countdown}, {turned, ad, counted}, {{598, 378, 84, 44}}},
      {"a card turning over the ad", {ad, card}, {ad, turned}, {{98, 518, 104, 104}}},
      {"the ad appearing", {card}, {turned, ad}, {{0, 0, 1280, 720}}},
      {"a picture not known to be solid hides nothing", {card, Image({0, 0, 1280, 720}, "ad")},
       {turned, Image({0, 0, 1280, 720}, "ad")}, {{98, 518, 104, 104}}},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(render::ChangedRects(List(c.before), List(c.after)), c.changed);
  }
}

// Against an empty list everything shown counts as new, and two empty lists leave nothing to
// redraw.
TEST(ChangedRectsTest, AFirstFrameIsAllItShows) {
  const std::vector<Rect> changed = render::ChangedRects(List({}), List({Image({100, 100, 200, 200})}));
  EXPECT_EQ(changed, (std::vector<Rect>{{98, 518, 104, 104}}));
  EXPECT_TRUE(render::ChangedRects(List({}), List({})).empty());
}

TEST(ChangedRectsTest, TheStillTopIsWhatLiesAboveTheLastChange) {
  const Command felt = Image({0, 0, 1280, 720}, "felt"), dim = Image({0, 0, 1280, 720}, "overlay");
  const Command panel = Image({300, 100, 900, 600}), title = Label({400, 500, 800, 560}, "title");
  const Command wheel = Image({100, 100, 400, 400}, "wheel"), turned = Image({101, 100, 401, 400}, "wheel");
  const DisplayList before = List({felt, wheel, dim, panel, title});
  struct StillCase {
    const char* what;
    DisplayList after;
    std::size_t from;
  };
  const StillCase cases[] = {
      {"what moves under a panel leaves the panel still", List({felt, turned, dim, panel, title}), 2},
      {"nothing moved: all of it", List({felt, wheel, dim, panel, title}), 0},
      {"the top moved: none of it", List({felt, wheel, dim, panel, Label({400, 480, 800, 540}, "title")}), 5},
      {"an unshown command on top is still", List({felt, turned, dim, panel, title, Clear(panel)}), 2},
  };
  for (const StillCase& c : cases) {
    SCOPED_TRACE(c.what);
    const render::StillTop top = render::StillTopOf(before, c.after);
    EXPECT_EQ(top.from, c.from);
    EXPECT_EQ(top.digest == 0, c.from == c.after.commands.size());
  }
  const render::StillTop panel_top = render::StillTopOf(before, List({felt, turned, dim, panel, title}));
  const render::StillTop other_top =
      render::StillTopOf(List({felt, wheel, dim, panel, Label({400, 500, 800, 560}, "other")}),
                         List({felt, turned, dim, panel, Label({400, 500, 800, 560}, "other")}));
  EXPECT_EQ(other_top.from, panel_top.from);
  EXPECT_NE(other_top.digest, panel_top.digest) << "another panel is another top";
}

}  // namespace
