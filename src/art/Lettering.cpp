#include "art/Lettering.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct Ink {
  int x0, y0, x1, y1;
};

Ink InkBounds(const render::GlyphMask& mask) {
  // Starts inside out, so that the first inked pixel sets all four sides. If x1 is still -1 after
  // the scan there was no ink, and the whole mask is used instead.
  Ink ink{mask.width, mask.height, -1, -1};
  for (int y = 0; y < mask.height; ++y) {
    const std::uint8_t* row = &mask.coverage[std::size_t(y) * std::size_t(mask.width)];
    for (int x = 0; x < mask.width; ++x)
      if (row[x] > 24) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  }
  if (ink.x1 < 0) return {0, 0, mask.width - 1, mask.height - 1};
  return ink;
}

}  // namespace

void Letter(Canvas& canvas, GlyphMasks& glyphs, const std::string& text, int pixels, bool bold, float cx, float cy,
            Rgba colour, bool turned) {
  // Rendered at the canvas's own resolution, so that its strokes are the
  // font's at the size shown rather than a scaled copy's.
  const float k = canvas.resolution();
  const render::GlyphMask mask = glyphs.Render(text, std::max(1, int(std::lround(float(pixels) * k))), bold);
  if (mask.coverage.empty()) return;
  const Ink ink = InkBounds(mask);
  const float ink_cx = (ink.x0 + ink.x1 + 1) / 2.0f, ink_cy = (ink.y0 + ink.y1 + 1) / 2.0f;
  // Turned by half a turn, the ink's centre moves to the mirrored point.
  const float ox = turned ? cx - (float(mask.width) - ink_cx) / k : cx - ink_cx / k;
  const float oy = turned ? cy - (float(mask.height) - ink_cy) / k : cy - ink_cy / k;
  canvas.DrawMask(mask, ox, oy, colour, turned);
}

}  // namespace art
