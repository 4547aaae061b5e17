/*
 * Holds a picture as rows of floating-point colours, blends glyph masks and other canvases into
 * it, and packs the result into 8-bit ARGB, enlarged if asked. Both drawing methods skip empty
 * pixels and clip each target pixel before blending, so a source may hang over any edge. The free
 * functions at the end give signed distances to shapes in pixels: negative inside, zero on the
 * edge, positive outside.
 */
#include "platform/sdl/art/Canvas.h"

#include <SDL.h>

namespace sdl::art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), Rgba{0, 0, 0, 0}) {}

void Canvas::DrawMask(const SDL_Surface& mask, float x, float y, Rgba colour, bool turned) {
  // Glyph runs come from TTF_Render*_Blended: ARGB8888 with the coverage in
  // the alpha channel.
  const int ox = int(std::lround(x)), oy = int(std::lround(y));
  for (int my = 0; my < mask.h; ++my) {
    // The pitch counts bytes and may exceed the row's pixels, so the step is made on a byte
    // pointer before the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(mask.pixels) + my * mask.pitch);
    for (int mx = 0; mx < mask.w; ++mx) {
      const float coverage = float(row[mx] >> 24) / 255.0f;
      if (coverage <= 0) continue;
      // A half turn mirrors both axes within the same box: in a mask 10 wide, column 0 lands at ox
      // + 9.
      const int tx = ox + (turned ? mask.w - 1 - mx : mx);
      const int ty = oy + (turned ? mask.h - 1 - my : my);
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) Blend(tx, ty, colour, coverage);
    }
  }
}

void Canvas::Draw(const Canvas& other, int x, int y, bool turned) {
  for (int sy = 0; sy < other.height_; ++sy)
    for (int sx = 0; sx < other.width_; ++sx) {
      const Rgba& c = other.pixels_[std::size_t(sy) * std::size_t(other.width_) + std::size_t(sx)];
      if (c.a <= 0) continue;
      const int tx = x + (turned ? other.width_ - 1 - sx : sx);
      const int ty = y + (turned ? other.height_ - 1 - sy : sy);
      // The source's alpha goes in as the coverage beside an opaque colour, so that it is not
      // passed twice.
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) Blend(tx, ty, {c.r, c.g, c.b, 1}, c.a);
    }
}

ArgbImage Canvas::ToArgb(int scale) const {
  scale = std::max(1, scale);
  ArgbImage image{width_ * scale, height_ * scale, {}};
  image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
  // Clamping keeps each channel within its own 8 bits when shifted into place, and adding a half
  // rounds to nearest: 0.5 becomes 128.
  auto to8 = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  auto pack = [&](const Rgba& c) { return (to8(c.a) << 24) | (to8(c.r) << 16) | (to8(c.g) << 8) | to8(c.b); };
  if (scale == 1) {
    std::transform(pixels_.begin(), pixels_.end(), image.pixels.begin(), pack);
    return image;
  }
  // Where each new column or row falls between two of the canvas, worked out once:
  // the new pixel's centre in canvas pixels, clamped at the edges.
  struct Tap {
    int i0, i1;
    float t;
  };
  auto taps = [scale](int size) {
    std::vector<Tap> out(std::size_t(size) * std::size_t(scale));
    for (int i = 0; i < size * scale; ++i) {
      // At scale 2 and size 3, new pixel 1 has its centre at 0.25, so it takes three quarters of
      // pixel 0 and one quarter of pixel 1. Pixel 5 would fall at 2.25 and is clamped to 2, where
      // both taps are the last pixel.
      const float at = std::clamp((float(i) + 0.5f) / float(scale) - 0.5f, 0.0f, float(size - 1));
      const int i0 = int(at);
      out[std::size_t(i)] = {i0, std::min(i0 + 1, size - 1), at - float(i0)};
    }
    return out;
  };
  const std::vector<Tap> columns = taps(width_), rows = taps(height_);
  std::vector<Rgba> row(static_cast<std::size_t>(width_));
  for (int y = 0; y < image.height; ++y) {
    const Tap& r = rows[std::size_t(y)];
    const Rgba* top = &pixels_[std::size_t(r.i0) * std::size_t(width_)];
    const Rgba* bottom = &pixels_[std::size_t(r.i1) * std::size_t(width_)];
    // The two canvas rows are mixed once per output row, at canvas width; each output pixel then
    // needs just one mix across.
    for (int x = 0; x < width_; ++x) row[std::size_t(x)] = Mix(top[x], bottom[x], r.t);
    std::uint32_t* out = &image.pixels[std::size_t(y) * std::size_t(image.width)];
    for (int x = 0; x < image.width; ++x) {
      const Tap& c = columns[std::size_t(x)];
      out[x] = pack(Mix(row[std::size_t(c.i0)], row[std::size_t(c.i1)], c.t));
    }
  }
  return image;
}

// qx and qy measure from the corner of the box shrunk by the radius. The first term is the
// distance outside that inner box, the second the depth within it. For a 10x6 box with radius 2,
// the middle of the right edge gives 2 + 0 - 2 = 0, and the centre gives 0 - 1 - 2 = -3.
float RoundBox(float x, float y, Box box, float radius) {
  const float qx = std::fabs(x - box.cx()) - box.width() / 2 + radius;
  const float qy = std::fabs(y - box.cy()) - box.height() / 2 + radius;
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float radius) { return Length(x - cx, y - cy) - radius; }

// `xy` holds x, y pairs, and the last corner joins the first. Neighbouring corners must differ,
// because each edge's squared length is a divisor. Corners may run in either direction.
float Polygon(float x, float y, const std::vector<float>& xy) {
  const std::size_t n = xy.size() / 2;
  float d = Length(x - xy[0], y - xy[1]);
  float sign = 1;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const float ex = xy[2 * j] - xy[2 * i], ey = xy[2 * j + 1] - xy[2 * i + 1];
    const float wx = x - xy[2 * i], wy = y - xy[2 * i + 1];
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    d = std::min(d, Length(wx - ex * t, wy - ey * t));
    const bool a = y >= xy[2 * i + 1], b = y < xy[2 * j + 1], c = ex * wy > ey * wx;
    // The sign flips at each edge that a horizontal ray from the point crosses, so an odd count
    // means inside. Comparing with >= at one end and < at the other makes a corner at exactly this
    // height count once.
    if ((a && b && c) || (!a && !b && !c)) sign = -sign;
  }
  return sign * d;
}

// Clamping t to the ends gives the line round caps. From (0, 0) to (10, 0) with half width 2, the
// point (13, 0) is 3 from the end and so 1 outside. The two ends must differ.
float Segment(float x, float y, float ax, float ay, float bx, float by, float half_width) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(px - dx * t, py - dy * t) - half_width;
}

}  // namespace sdl::art
