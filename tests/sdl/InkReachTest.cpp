#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/PictureProvider.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SoftwarePainter.h"
#include "platform/sdl/SpriteLibrary.h"

namespace {

// A picture clear but for a few inked pixels: the farthest from the middle
// is the last of its row, after another.
class InkedPixels : public render::PictureProvider {
 public:
  static constexpr int kWidth = 64, kHeight = 40;
  // Inked pixels of the picture named "dots", by (x, y).
  inline static const std::vector<std::pair<int, int>> kInk = {{5, 30}, {50, 3}, {60, 20}, {31, 39}, {40, 21}, {62, 21}};

  std::optional<render::Picture> Paint(const std::string& name, render::GlyphMasks&) const override {
    if (name != "dots") return std::nullopt;
    render::Picture picture;
    picture.image.width = kWidth;
    picture.image.height = kHeight;
    picture.image.pixels.assign(std::size_t(kWidth) * kHeight, 0);
    for (const auto& [x, y] : kInk) picture.image.pixels[std::size_t(y) * kWidth + std::size_t(x)] = 0x80ff0000;
    return picture;
  }
  render::Picture PaintMissing(render::GlyphMasks&) const override { return {}; }
};

// How far the ink of a picture turned about its centre reaches: the
// farthest corner of any inked pixel, found here by measuring every one.
TEST(InkReachTest, TheFarthestCornerOfAnyInkedPixel) {
  InkedPixels pictures;
  sdl::OffscreenRenderer offscreen(pictures, 320, 180);
  sdl::SpriteLibrary& sprites = offscreen.painter().sprites();
  sprites.Get("dots", true);
  const SDL_Surface* pixels = sprites.Pixels("dots", InkedPixels::kWidth, InkedPixels::kHeight);
  ASSERT_NE(pixels, nullptr);
  float farthest = 0;
  const float cx = InkedPixels::kWidth / 2.0f, cy = InkedPixels::kHeight / 2.0f;
  for (const auto& [x, y] : InkedPixels::kInk)
    for (const int corner_x : {x, x + 1})
      for (const int corner_y : {y, y + 1})
        farthest = std::max(farthest, std::hypot(float(corner_x) - cx, float(corner_y) - cy));
  EXPECT_NEAR(sprites.Reach(pixels), farthest, 1e-4f);
}

}  // namespace
