/*
 * Gives signed distances to shapes: negative inside, zero on the outline, positive outside.
 */
#include "platform/render/Shapes.h"

namespace render {

float RoundBox(float x, float y, Box box, float radius) {
  // How far the point lies beyond the box shrunk by the radius, with both sides folded into one by
  // symmetry.
  const float qx = std::fabs(x - box.cx()) - box.width() / 2 + radius;
  const float qy = std::fabs(y - box.cy()) - box.height() / 2 + radius;
  // The first term counts outside the shrunk box, the second inside. At the centre of a 10 by 10
  // box with radius 2, both q are -3, giving 0 - 3 - 2 = -5.
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float radius) { return Length(x - cx, y - cy) - radius; }

float Polygon(float x, float y, const std::vector<float>& xy) {
  const std::size_t n = xy.size() / 2;
  float d = Length(x - xy[0], y - xy[1]);
  float sign = 1;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const float ex = xy[2 * j] - xy[2 * i], ey = xy[2 * j + 1] - xy[2 * i + 1];
    const float wx = x - xy[2 * i], wy = y - xy[2 * i + 1];
    // The nearest point of the edge, held between its ends; neighbouring corners must differ, or
    // the divisor is zero.
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    d = std::min(d, Length(wx - ex * t, wy - ey * t));
    // Each edge crossed by a horizontal ray from the point flips the sign. The half-open test on y
    // counts a corner shared by two edges once.
    const bool a = y >= xy[2 * i + 1], b = y < xy[2 * j + 1], c = ex * wy > ey * wx;
    if ((a && b && c) || (!a && !b && !c)) sign = -sign;
  }
  return sign * d;
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float half_width) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(px - dx * t, py - dy * t) - half_width;
}

}  // namespace render
