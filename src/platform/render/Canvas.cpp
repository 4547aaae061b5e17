/*
 * Keeps the drawing target of each thread and turns a canvas's float colours into 8-bit pixels. A
 * PictureTarget puts its values in the thread's variables and restores the former ones when
 * destroyed, so nested scopes must end in reverse order. A Canvas copies the resolution when it is
 * made, so later scopes do not alter it.
 */
#include "platform/render/Canvas.h"

namespace render {

namespace {

thread_local float t_resolution = 1;
thread_local engine::Vec2 t_screen = engine::kLogicalScreenSize;

}  // namespace

PictureTarget::PictureTarget(float resolution, engine::Vec2 screen)
    : outer_resolution_(t_resolution), outer_screen_(t_screen) {
  t_resolution = resolution > 0 ? resolution : 1;
  t_screen = screen.x > 0 && screen.y > 0 ? screen : engine::kLogicalScreenSize;
}
PictureTarget::~PictureTarget() {
  t_resolution = outer_resolution_;
  t_screen = outer_screen_;
}
float PictureTarget::Resolution() { return t_resolution; }
engine::Vec2 PictureTarget::Screen() { return t_screen; }

// Pixel sizes are rounded and at least 1: a width of 101 at resolution 1.5 holds 152 pixels.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      resolution_(t_resolution),
      pixel_width_(std::max(1, int(std::lround(float(width) * resolution_)))),
      pixel_height_(std::max(1, int(std::lround(float(height) * resolution_)))),
      pixels_(std::size_t(pixel_width_) * std::size_t(pixel_height_), Rgba{0, 0, 0, 0}) {}

void Canvas::DrawMask(const GlyphMask& mask, float x, float y, Rgba colour, bool turned) {
  const int ox = int(std::lround(x * resolution_)), oy = int(std::lround(y * resolution_));
  for (int my = 0; my < mask.height; ++my) {
    const std::uint8_t* row = &mask.coverage[std::size_t(my) * std::size_t(mask.width)];
    for (int mx = 0; mx < mask.width; ++mx) {
      const float coverage = float(row[mx]) / 255.0f;
      if (coverage <= 0) continue;
      // Half a turn mirrors both axes: in a turned mask 4 wide, column 0 lands at ox + 3.
      const int tx = ox + (turned ? mask.width - 1 - mx : mx);
      const int ty = oy + (turned ? mask.height - 1 - my : my);
      if (tx >= 0 && ty >= 0 && tx < pixel_width_ && ty < pixel_height_) Blend(tx, ty, colour, coverage);
    }
  }
}

ArgbImage Canvas::ToArgb() const {
  ArgbImage image{pixel_width_, pixel_height_, std::vector<std::uint32_t>(pixels_.size())};
  // Adding 0.5 rounds to nearest, as the cast truncates: 0.5 becomes 128.
  auto to8 = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  auto pack = [&](const Rgba& c) { return (to8(c.a) << 24) | (to8(c.r) << 16) | (to8(c.g) << 8) | to8(c.b); };
  std::transform(pixels_.begin(), pixels_.end(), image.pixels.begin(), pack);
  return image;
}

}  // namespace render
