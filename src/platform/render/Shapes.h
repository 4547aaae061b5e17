#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Geometry.h"

// The shapes and paints that pictures are drawn with on a Canvas.
namespace render {

// The length of (x, y); std::hypot guards against overflow at several times
// the cost, and picture coordinates are small.
inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// --- shapes (signed distance in pixels) -----------------------------------
float RoundBox(float x, float y, Box box, float radius);
float Circle(float x, float y, float cx, float cy, float radius);
// A convex or concave polygon given by its corners in order.
float Polygon(float x, float y, const std::vector<float>& xy);
float Segment(float x, float y, float ax, float ay, float bx, float by, float half_width);

// --- paints ----------------------------------------------------------------
struct VerticalGradient {
  float top, bottom;
  Rgba from, to;
  Rgba operator()(float, float y) const { return Mix(from, to, std::clamp((y - top) / (bottom - top), 0.0f, 1.0f)); }
};
struct RadialGradient {
  float cx, cy, radius;
  Rgba inner, outer;
  Rgba operator()(float x, float y) const {
    return Mix(inner, outer, std::clamp(Length(x - cx, y - cy) / radius, 0.0f, 1.0f));
  }
};

}  // namespace render
