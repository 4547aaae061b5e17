#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/ArgbImage.h"
#include "platform/render/Geometry.h"
#include "platform/render/GlyphMasks.h"

namespace render {

// A colour with straight (not premultiplied) alpha, components 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
inline Rgba Hex(std::uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}
inline Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A picture drawn by code: shapes are signed distance functions (negative
// inside), so every edge is anti-aliased by the same rule and any shape can
// be outlined, softened into a shadow or combined with another. A shape
// must not change faster than its distance would (min, max and scaled
// ellipses with the smaller axis as scale all keep to that).
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Box bounds() const { return {0, 0, float(width_), float(height_)}; }

  // Blends `paint(x, y)` over every pixel of `area` by the coverage of
  // `shape`; `softness` widens the edge (1 is a crisp anti-aliased edge).
  template <class Shape, class Paint>
  void Fill(Box area, Shape&& shape, Paint&& paint, float softness = 1) {
    const int x0 = std::max(0, int(std::floor(area.x0 - softness)));
    const int y0 = std::max(0, int(std::floor(area.y0 - softness)));
    const int x1 = std::min(width_, int(std::ceil(area.x1 + softness)));
    const int y1 = std::min(height_, int(std::ceil(area.y1 + softness)));
    // Shapes change by at most a pixel per pixel, so one sample at a tile's
    // centre tells whether the whole tile is inside or outside; only tiles
    // on an edge are sampled pixel by pixel. Outlines and large fills cost
    // their edge, not their area.
    constexpr int kTile = 8;
    const float reach = kTile * 0.7072f + softness;
    for (int ty = y0; ty < y1; ty += kTile)
      for (int tx = x0; tx < x1; tx += kTile) {
        const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
        const float d = shape((tx + ex) * 0.5f, (ty + ey) * 0.5f);
        if (d > reach) continue;
        const bool inside = d < -reach;
        for (int y = ty; y < ey; ++y)
          for (int x = tx; x < ex; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = inside ? 1.0f : std::clamp(0.5f - shape(px, py) / softness, 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, paint(px, py), coverage);
          }
      }
  }
  template <class Shape>
  void Fill(Box area, Shape&& shape, Rgba colour, float softness = 1) {
    Fill(area, shape, [colour](float, float) { return colour; }, softness);
  }
  // An outline of `width` pixels centred on the shape's edge.
  template <class Shape>
  void Stroke(Box area, Shape&& shape, float width, Rgba colour) {
    Fill(area.Inset(-width), [&](float x, float y) { return std::fabs(shape(x, y)) - width / 2; }, colour);
  }

  // Blends a coverage mask (a rendered glyph run) in `colour`, its top-left
  // corner at (x, y); `turned` draws it rotated by half a turn about the
  // mask's centre.
  void DrawMask(const GlyphMask& mask, float x, float y, Rgba colour, bool turned = false);

  // The picture as 8-bit pixels.
  ArgbImage ToArgb() const;

 private:
  void Blend(int x, int y, Rgba c, float coverage) {
    Rgba& d = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    const float sa = c.a * coverage;
    if (sa >= 1) {
      d = {c.r, c.g, c.b, 1};
      return;
    }
    const float out_a = sa + d.a * (1 - sa);
    if (out_a <= 0) return;
    const float keep = d.a * (1 - sa) / out_a, take = sa / out_a;
    d = {c.r * take + d.r * keep, c.g * take + d.g * keep, c.b * take + d.b * keep, out_a};
  }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;  // straight alpha
};

}  // namespace render
