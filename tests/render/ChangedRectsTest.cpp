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
  render::ImageCommand image{sprite, {}, {at.x0, at.y0}, {at.width(), at.height()}, tint};
  return {image, kScreen, at.Intersect(kScreen)};
}

Command Label(Box at, const std::string& text) {
  render::TextCommand command;
  command.text = text;
  command.min = {at.x0, at.y0};
  command.size = {at.width(), at.height()};
  Command c{command, kScreen, {}};
  render::Place(c, command.size, {text}, true);
  return c;
}

Command Clear(Command c) {
  c.bounds = {};
  return c;
}

DisplayList List(std::vector<Command> commands) { return {{1280, 720}, std::move(commands)}; }

// Seven small pictures in a row, far apart.
std::vector<Command> Row(float dy) {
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
      {"float noise is not a move", {Image(a)}, {Image({100.001f, 100, 200.001f, 200})}, {}},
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
      {"drawing order swapped", {Image(a), Image(b)}, {Image(b), Image(a)}, {at_b, at_a}},
      {"cut at the screen's edge", {Image({0, 0, 50, 50})}, {Image({0, 0, 50, 50}, "chip")}, {{0, 668, 52, 52}}},
      {"many parts are the whole screen", Row(0), Row(300), {{0, 0, 1280, 720}}},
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
