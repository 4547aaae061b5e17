#pragma once

#include "platform/engine/Math.h"

namespace engine {

// The screen every layout is made for, in logical pixels, landscape: the
// narrowest and shortest screen the game lays out. A wider screen (up to
// kWidestScreen) is as tall and wider, a taller one (up to kTallestScreen)
// as wide and taller; what belongs to an edge is anchored to it, so the
// extra room opens between the edges and the middle.
inline constexpr Vec2 kLogicalScreenSize{1280, 720};
// 21:9, the widest phones.
inline constexpr float kWidestScreen = 21.0f / 9.0f;
// 16:10, a little taller than 16:9.
inline constexpr float kTallestScreen = 16.0f / 10.0f;

// How a logical screen lands on an output of device pixels (a window, a
// page at its pixel ratio, a screenshot): the backend is told the output's
// size, and everything else follows from it. The logical screen takes the
// output's shape within the range above, its pixels drawn `scale` device
// pixels wide; an output of a shape beyond that range shows it centred,
// `offset` device pixels from its top-left corner, with bars.
struct ScreenFit {
  Vec2 output;   // device pixels
  Vec2 logical;  // the engine's screen size
  float scale = 1;
  Vec2 offset;   // of the logical screen's top-left corner, device pixels (y down)

  // The fit for an output of `width` x `height` device pixels; a smaller
  // than one pixel output gets the logical screen at its own size.
  static ScreenFit For(int width, int height);

  // A device point (y down) as a logical point (y up), and back.
  Vec2 ToLogical(Vec2 device) const {
    return {(device.x - offset.x) / scale, logical.y - (device.y - offset.y) / scale};
  }
  Vec2 ToDevice(Vec2 logical_point) const {
    return {offset.x + logical_point.x * scale, offset.y + (logical.y - logical_point.y) * scale};
  }
  // The map from logical coordinates (y up) to device ones with y up, the
  // output's bottom-left corner at the origin.
  Affine2 DeviceTransform() const {
    return {{offset.x, output.y - offset.y - logical.y * scale}, {scale, 0}, {0, scale}};
  }
  bool operator==(const ScreenFit&) const = default;
};

}  // namespace engine
