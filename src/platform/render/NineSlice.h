#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/render/Geometry.h"

namespace render {

// One piece of a nine-slice picture: a part of the picture (its pixels, y
// down) and the box it covers in the element's own coordinates (y up).
struct Slice {
  Rect source;
  float x, y, w, h;
};

// A picture of `width` x `height` pixels with `border` pixels kept at each
// edge, drawn `border / density` logical pixels wide, over the rectangle
// (min, size): the corners keep their size, the edges stretch one way, the
// middle both. Row by row from the top.
std::array<Slice, 9> NineSlice(int width, int height, float border, float density, engine::Vec2 min, engine::Vec2 size);

}  // namespace render
