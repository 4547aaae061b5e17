#pragma once

#include <algorithm>

namespace render {

// An axis-aligned box of floats: canvas pixels with y down in a picture,
// logical pixels with y up on the screen.
struct Box {
  float x0, y0, x1, y1;
  Box Inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  float cx() const { return (x0 + x1) / 2; }
  float cy() const { return (y0 + y1) / 2; }
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  Box Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  friend bool operator==(const Box&, const Box&) = default;
};

// A rectangle of whole pixels with y down: a part of the screen to redraw.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // Whether the two share a pixel; touching edges share none.
  bool Overlaps(const Rect& o) const {
    return !empty() && !o.empty() && std::max(x, o.x) < std::min(x + w, o.x + o.w) &&
           std::max(y, o.y) < std::min(y + h, o.y + o.h);
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect Union(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int left = std::min(x, o.x), top = std::min(y, o.y);
    return {left, top, std::max(x + w, o.x + o.w) - left, std::max(y + h, o.y + o.h) - top};
  }
  Rect Intersect(const Rect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    return {left, top, std::min(x + w, o.x + o.w) - left, std::min(y + h, o.y + o.h) - top};
  }
  long area() const { return empty() ? 0 : long(w) * h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace render
