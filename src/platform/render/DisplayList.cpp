/*
 * Works out where commands land: the box around a transformed rectangle, the move from logical to
 * device pixels, and the spot of a text's block within its element. Place bounds a text with the
 * transform and clip the command holds at that moment, so both must be in the same pixels by then.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {

Box ScreenBounds(const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size, const Box& clip, float reach) {
  // Starts inside out, so that the first corner sets all four sides.
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (engine::Vec2 c : {min, engine::Vec2{min.x + size.x, min.y}, engine::Vec2{min.x, min.y + size.y}, min + size}) {
    const engine::Vec2 p = t.Apply(c);
    box.x0 = std::min(box.x0, p.x);
    box.x1 = std::max(box.x1, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.y1 = std::max(box.y1, p.y);
  }
  if (reach > 0) {
    // A circle of `reach` maps into one of `reach` times the longer axis;
    // resampling and filtering spread the edge by a pixel or two more.
    const engine::Vec2 centre = t.Apply({min.x + size.x / 2, min.y + size.y / 2});
    // With a reach of 50 and axes 2 and 1 long, r is 50 * 2 + 3 = 103. The result can narrow the
    // box, never widen it.
    const float r = reach * std::max(std::hypot(t.ax.x, t.ax.y), std::hypot(t.ay.x, t.ay.y)) + 3;
    box.x0 = std::max(box.x0, centre.x - r);
    box.x1 = std::min(box.x1, centre.x + r);
    box.y0 = std::max(box.y0, centre.y - r);
    box.y1 = std::min(box.y1, centre.y + r);
  }
  return box.Intersect(clip);
}

void MapToOutput(DisplayList& list, const engine::ScreenFit& fit) {
  const engine::Affine2 device = fit.DeviceTransform();
  auto box = [&](const Box& b) {
    if (b.empty()) return b;
    const engine::Vec2 lo = device.Apply({b.x0, b.y0}), hi = device.Apply({b.x1, b.y1});
    // Two corners are enough only while the device transform neither turns nor flips.
    return Box{lo.x, lo.y, hi.x, hi.y};
  };
  for (Command& command : list.commands) {
    std::visit([&](auto& what) { what.transform = device.Then(what.transform); }, command.what);
    command.clip = box(command.clip);
    command.bounds = box(command.bounds);
  }
  list.screen = fit.output;
}

void Place(Command& command, engine::Vec2 extent, std::vector<std::string> lines, bool fits) {
  TextCommand& text = std::get<TextCommand>(command.what);
  // A block 120 wide in a rectangle 200 wide starts 40 in; one 240 wide starts at -20 and sticks
  // out evenly on both sides.
  float x = text.min.x + (text.size.x - extent.x) / 2;
  if (text.align == engine::TextAlign::Left) x = text.min.x;
  if (text.align == engine::TextAlign::Right) x = text.min.x + text.size.x - extent.x;
  text.at = {x, text.min.y + (text.size.y - extent.y) / 2};
  text.extent = extent;
  text.lines = std::move(lines);
  text.fits = fits;
  text.placed = true;
  command.bounds = ScreenBounds(text.transform, text.at, text.extent, command.clip);
}

}  // namespace render
