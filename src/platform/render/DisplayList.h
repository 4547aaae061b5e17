#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/LogicalScreen.h"
#include "platform/engine/Math.h"
#include "platform/render/Geometry.h"
#include "platform/ui/Text.h"

// What one frame shows, as a list of draw commands in drawing order, made
// from the element tree once per frame. Painters draw it; two lists tell
// what changed between two frames. Positions are the engine's (logical
// pixels, y up) until the list is mapped to its output's device pixels
// (y up too), where painters draw it.
namespace render {

// A picture stretched over an element's rectangle and tinted.
struct ImageCommand {
  std::string sprite;         // the picture's name; empty: an image without one
  engine::Affine2 transform;  // the element's own coordinates to the screen
  engine::Vec2 min, size;     // the element's rectangle, in its own coordinates
  engine::Color tint;
};

// A text fitted inside an element's rectangle. The backend lays it out and
// renders it; `Place` then says where its lines landed.
struct TextCommand {
  std::string element;  // the element's name
  std::string text;
  float font_size = 28;
  bool bold = false;
  engine::TextAlign align = engine::TextAlign::Center;
  engine::Affine2 transform;
  engine::Vec2 min, size;  // the element's rectangle, in its own coordinates
  engine::Color colour;

  // Once placed: the rendered lines' block in the element's own
  // coordinates, the lines, and whether they fit the rectangle.
  bool placed = false;
  engine::Vec2 at, extent;
  std::vector<std::string> lines;
  bool fits = true;
};

struct Command {
  std::variant<ImageCommand, TextCommand> what;
  // The part of the screen it may draw in: the screen, cut by the scroll
  // views around it.
  Box clip{};
  // Where it lands on the screen, within `clip`; empty when it shows
  // nothing (wholly clear, cut away, or a text not placed yet).
  Box bounds{};
  // Where it paints every pixel solid, hiding what lies under it, within
  // `bounds`; empty where that is not known. Told by a painter that knows
  // its pictures (a full-screen ad's plate).
  Box covers{};

  bool shown() const { return !bounds.empty(); }
};

struct DisplayList {
  engine::Vec2 screen;  // the screen's size: the logical screen's, or once mapped the output's
  std::vector<Command> commands;
  engine::Vec2 logical = engine::kLogicalScreenSize;  // the logical screen's size
};

// Moves `list` from the logical screen onto the output `fit` describes:
// every transform, clip and bound in device pixels, so that painters place,
// cut and round there, and the screen the output's size.
void MapToOutput(DisplayList& list, const engine::ScreenFit& fit);

// The screen box that the rectangle (min, size) of the element's own
// coordinates covers under `transform`, cut to `clip`. `reach` > 0: its ink
// lies within this distance of the rectangle's centre (a round picture),
// which bounds it more tightly when it is turned.
Box ScreenBounds(const engine::Affine2& transform, engine::Vec2 min, engine::Vec2 size, const Box& clip,
                 float reach = 0);

// Places a text command's rendered block of `extent` (own coordinates) in
// its rectangle by its alignment, centred upright, and bounds the command.
void Place(Command& command, engine::Vec2 extent, std::vector<std::string> lines, bool fits);

}  // namespace render
