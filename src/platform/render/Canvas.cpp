#include "platform/render/Canvas.h"

namespace render {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), Rgba{0, 0, 0, 0}) {}

void Canvas::DrawMask(const GlyphMask& mask, float x, float y, Rgba colour, bool turned) {
  const int ox = int(std::lround(x)), oy = int(std::lround(y));
  for (int my = 0; my < mask.height; ++my) {
    const std::uint8_t* row = &mask.coverage[std::size_t(my) * std::size_t(mask.width)];
    for (int mx = 0; mx < mask.width; ++mx) {
      const float coverage = float(row[mx]) / 255.0f;
      if (coverage <= 0) continue;
      const int tx = ox + (turned ? mask.width - 1 - mx : mx);
      const int ty = oy + (turned ? mask.height - 1 - my : my);
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) Blend(tx, ty, colour, coverage);
    }
  }
}

ArgbImage Canvas::ToArgb(int scale) const {
  scale = std::max(1, scale);
  ArgbImage image{width_ * scale, height_ * scale, {}};
  image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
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
    for (int x = 0; x < width_; ++x) row[std::size_t(x)] = Mix(top[x], bottom[x], r.t);
    std::uint32_t* out = &image.pixels[std::size_t(y) * std::size_t(image.width)];
    for (int x = 0; x < image.width; ++x) {
      const Tap& c = columns[std::size_t(x)];
      out[x] = pack(Mix(row[std::size_t(c.i0)], row[std::size_t(c.i1)], c.t));
    }
  }
  return image;
}

}  // namespace render
