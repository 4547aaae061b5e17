/*
 * Cuts a picture and the rectangle it covers along the same three by three grid, pairing each
 * source part with its place on the element.
 */
#include "platform/render/NineSlice.h"

#include <algorithm>

namespace render {

std::array<Slice, 9> NineSlice(int width, int height, float border, float density, engine::Vec2 min,
                               engine::Vec2 size) {
  // The picture's rows run downwards, the element's upwards.
  const int b = int(border);
  // At most half the element, so opposite borders meet but never cross: border 24 at density 2
  // wants 12, but an element 20 wide gets 10.
  const float bx = std::min(border / density, size.x / 2);
  const float by = std::min(border / density, size.y / 2);
  const int sxs[4] = {0, b, width - b, width};
  const int sys[4] = {0, b, height - b, height};
  const float dxs[4] = {min.x, min.x + bx, min.x + size.x - bx, min.x + size.x};
  // These values fall as the row grows, so a slice's lower edge is dys[row + 1].
  const float dys[4] = {min.y + size.y, min.y + size.y - by, min.y + by, min.y};  // top to bottom
  std::array<Slice, 9> slices{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      slices[std::size_t(row * 3 + col)] = {Rect{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]},
                                            dxs[col], dys[row + 1], dxs[col + 1] - dxs[col], dys[row] - dys[row + 1]};
  return slices;
}

}  // namespace render
