#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/LogicalScreen.h"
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
//
// A picture is drawn in its own units (width x height of them); the canvas
// holds `resolution` pixels per unit, so that the same drawing gives the
// same picture at any size a screen shows it: shapes are sampled at each
// pixel's centre and their edges stay one pixel soft.
class Canvas {
 public:
  // At the resolution of the PictureTarget scope around it, else one pixel
  // per unit.
  Canvas(int width, int height);

  // In units.
  int width() const { return width_; }
  int height() const { return height_; }
  Box bounds() const { return {0, 0, float(width_), float(height_)}; }
  // Pixels per unit, and the pixels held.
  float resolution() const { return resolution_; }
  int pixelWidth() const { return pixel_width_; }
  int pixelHeight() const { return pixel_height_; }

  // Blends `paint(x, y)` over every pixel of `area` by the coverage of
  // `shape`; `softness` widens the edge (1 is a crisp anti-aliased edge).
  // Areas, shapes and paints are in units.
  template <class Shape, class Paint>
  void Fill(Box area, Shape&& shape, Paint&& paint, float softness = 1) {
    const float k = resolution_;
    // A crisp edge stays a pixel wide at every resolution; a soft one (a
    // shadow) is as soft as it is drawn.
    const float soft = std::max(1.0f, 1 + (softness - 1) * k);
    const int x0 = std::max(0, int(std::floor(area.x0 * k - soft)));
    const int y0 = std::max(0, int(std::floor(area.y0 * k - soft)));
    const int x1 = std::min(pixel_width_, int(std::ceil(area.x1 * k + soft)));
    const int y1 = std::min(pixel_height_, int(std::ceil(area.y1 * k + soft)));
    // The distance in pixels at a pixel position.
    auto distance = [&](float px, float py) { return shape(px / k, py / k) * k; };
    // Shapes change by at most a pixel per pixel, so one sample at a tile's
    // centre tells whether the whole tile is inside or outside; only tiles
    // on an edge are sampled pixel by pixel. Outlines and large fills cost
    // their edge, not their area.
    constexpr int kTile = 8;
    const float reach = kTile * 0.7072f + soft;
    for (int ty = y0; ty < y1; ty += kTile)
      for (int tx = x0; tx < x1; tx += kTile) {
        const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
        const float d = distance((tx + ex) * 0.5f, (ty + ey) * 0.5f);
        if (d > reach) continue;
        const bool inside = d < -reach;
        for (int y = ty; y < ey; ++y)
          for (int x = tx; x < ex; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = inside ? 1.0f : std::clamp(0.5f - distance(px, py) / soft, 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, paint(px / k, py / k), coverage);
          }
      }
  }
  template <class Shape>
  void Fill(Box area, Shape&& shape, Rgba colour, float softness = 1) {
    Fill(area, shape, [colour](float, float) { return colour; }, softness);
  }
  // An outline of `width` units centred on the shape's edge.
  template <class Shape>
  void Stroke(Box area, Shape&& shape, float width, Rgba colour) {
    Fill(area.Inset(-width), [&](float x, float y) { return std::fabs(shape(x, y)) - width / 2; }, colour);
  }

  // Blends a coverage mask (a rendered glyph run, in pixels: rendered at
  // this canvas's resolution) in `colour`, its top-left corner at the unit
  // point (x, y); `turned` draws it rotated by half a turn about the mask's
  // centre.
  void DrawMask(const GlyphMask& mask, float x, float y, Rgba colour, bool turned = false);

  // The picture as 8-bit pixels, pixelWidth() x pixelHeight().
  ArgbImage ToArgb() const;

 private:
  void Blend(int x, int y, Rgba c, float coverage) {
    Rgba& d = pixels_[std::size_t(y) * std::size_t(pixel_width_) + std::size_t(x)];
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
  float resolution_;
  int pixel_width_;
  int pixel_height_;
  std::vector<Rgba> pixels_;  // straight alpha
};

// What pictures painted on this thread are for, while one lives: canvases
// hold `resolution` pixels per unit, and a picture made for the whole
// screen (a backdrop) takes the shape of `screen`, the logical screen.
// Whoever asks for a picture chooses these; the drawing code stays in its
// own units. Scopes nest.
class PictureTarget {
 public:
  PictureTarget(float resolution, engine::Vec2 screen);
  ~PictureTarget();
  PictureTarget(const PictureTarget&) = delete;
  PictureTarget& operator=(const PictureTarget&) = delete;
  static float Resolution();
  static engine::Vec2 Screen();

 private:
  float outer_resolution_;
  engine::Vec2 outer_screen_;
};

}  // namespace render
