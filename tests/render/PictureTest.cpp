#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/NineSlice.h"
#include "platform/render/Picture.h"
#include "platform/render/Shapes.h"

namespace {

using render::Canvas;
using render::Hex;

TEST(CanvasTest, AnEdgeIsCoveredByHowMuchOfEachPixelLiesInside) {
  Canvas canvas(8, 1);
  // Everything left of x = 3.5 is inside: pixel 3 is half covered.
  canvas.Fill(canvas.bounds(), [](float x, float) { return x - 3.5f; }, Hex(0xffffff));
  const render::ArgbImage image = canvas.ToArgb();
  EXPECT_EQ(image.pixels[2] >> 24, 0xffu);
  // At the centre of pixel 3, x = 3.5, the function is 0, which is the half-covered case; its
  // neighbours are at -1 and +1 and come out full and empty.
  EXPECT_EQ(image.pixels[3] >> 24, 0x80u);
  EXPECT_EQ(image.pixels[4] >> 24, 0u);
}

// Drawn for more pixels, the same drawing has them all: the edge lands at
// its place in units, still one pixel soft, and the picture's border and
// density are in its own pixels.
TEST(CanvasTest, ADrawingInUnitsIsPaintedAtTheResolutionAskedFor) {
  const render::PictureTarget target(2.5f, engine::kLogicalScreenSize);
  Canvas canvas(8, 1);
  ASSERT_EQ(canvas.pixelWidth(), 20);
  ASSERT_EQ(canvas.pixelHeight(), 3);  // 2.5 rounded
  EXPECT_EQ(canvas.width(), 8) << "the drawing's own units";
  canvas.Fill(canvas.bounds(), [](float x, float) { return x - 3.5f; }, Hex(0xffffff));
  const render::ArgbImage image = canvas.ToArgb();
  ASSERT_EQ(image.width, 20);
  // x = 3.5 units is 8.75 pixels: pixel 8 three quarters inside.
  EXPECT_EQ(image.pixels[7] >> 24, 0xffu);
  EXPECT_EQ(image.pixels[8] >> 24, 0xbfu);
  EXPECT_EQ(image.pixels[9] >> 24, 0u);
  const render::Picture picture = render::Picture::Of(canvas, 2, 1.5f);
  EXPECT_FLOAT_EQ(picture.border, 5);
  EXPECT_FLOAT_EQ(picture.density, 3.75f);
}

TEST(CanvasTest, AMaskBlendsItsCoverageAndTurnsAboutItsCentre) {
  const render::GlyphMask mask{2, 1, {255, 51}};
  Canvas canvas(4, 1);
  // The two copies sit side by side and do not overlap. A coverage of 51 is 0x33 in the alpha
  // byte, with the colour itself left undimmed; the turned copy has its two pixels swapped.
  canvas.DrawMask(mask, 0, 0, Hex(0x00ff00));
  canvas.DrawMask(mask, 2, 0, Hex(0x0000ff), true);
  const render::ArgbImage image = canvas.ToArgb();
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xff00ff00, 0x3300ff00, 0x330000ff, 0xff0000ff}));
}

// `width` is used for both sides, since the canvases are square.
struct PictureCase {
  const char* what;
  int width;
  float density;
  bool solid;
  int finished_width;
  float border, finished_density;
  bool opaque;
};

TEST(PictureTest, APictureKeepsItsCanvasSizeAndDensity) {
  const PictureCase cases[] = {
      {"at a pixel per logical pixel", 4, 1, true, 4, 2, 1, true},
      {"dense", 4, 2, false, 4, 2, 2, false},
      {"half density, stretched when drawn", 4, 0.5f, true, 4, 2, 0.5f, true},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(c.width, c.width);
    // A constant -1 is inside everywhere, so every pixel is solid. The other fill ends at x = 1.5
    // and leaves the right of the canvas empty, which makes the picture not opaque.
    if (c.solid) canvas.Fill(canvas.bounds(), [](float, float) { return -1.0f; }, Hex(0x336699));
    else canvas.Fill(canvas.bounds(), [](float x, float) { return x - 1.5f; }, Hex(0x336699));
    const render::Picture picture = render::Picture::Of(canvas, 2, c.density);
    EXPECT_EQ(picture.image.width, c.finished_width);
    EXPECT_EQ(picture.image.height, c.finished_width);
    EXPECT_EQ(picture.border, c.border);
    EXPECT_FLOAT_EQ(picture.density, c.finished_density);
    EXPECT_EQ(picture.opaque, c.opaque);
  }
}

// A 64-pixel plate with a 16-pixel border, at 2 pixels per logical pixel,
// over a 200 x 100 rectangle: the corners stay 8 logical pixels wide.
TEST(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  // The nine slices run row by row from the top left. A border of 16 at density 2 is 8 wide, so
  // the top row starts at 20 + 100 - 8 = 112 and the middle is 200 - 16 = 184 wide.
  const auto s = render::NineSlice(64, 64, 16, 2, {10, 20}, {200, 100});
  // Top left: the picture's first rows, the rectangle's top edge (y up).
  EXPECT_EQ(s[0].source, (render::Rect{0, 0, 16, 16}));
  EXPECT_EQ((std::vector<float>{s[0].x, s[0].y, s[0].w, s[0].h}), (std::vector<float>{10, 112, 8, 8}));
  // The middle.
  EXPECT_EQ(s[4].source, (render::Rect{16, 16, 32, 32}));
  EXPECT_EQ((std::vector<float>{s[4].x, s[4].y, s[4].w, s[4].h}), (std::vector<float>{18, 28, 184, 84}));
  // Bottom right.
  EXPECT_EQ(s[8].source, (render::Rect{48, 48, 16, 16}));
  EXPECT_EQ((std::vector<float>{s[8].x, s[8].y, s[8].w, s[8].h}), (std::vector<float>{202, 20, 8, 8}));
}

TEST(NineSliceTest, ABorderWiderThanHalfTheRectangleIsCutToHalf) {
  // At density 1 the border is 16, but half of the width of 20 is only 10. Each direction is cut
  // on its own, so the height of 100 keeps the full 16.
  const auto s = render::NineSlice(64, 64, 16, 1, {0, 0}, {20, 100});
  EXPECT_EQ(s[0].w, 10);
  EXPECT_EQ(s[1].w, 0) << "no middle column left";
  EXPECT_EQ(s[2].w, 10);
  EXPECT_EQ(s[0].h, 16);
}

}  // namespace
