/*
 * Renders text to a coverage mask, finds the box of the pixels that carry ink, and shifts the mask
 * so that this box's centre lands on the point asked for.
 */
#include "art/Lettering.h"

#include <algorithm>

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
  const render::GlyphMask mask = glyphs.Render(text, pixels, bold);
  if (mask.coverage.empty()) return;
  const Ink ink = InkBounds(mask);
  // The far sides are inclusive, hence the + 1: ink in columns 2 to 5 covers 2 to 6 and has its
  // centre at 4.
  const float ink_cx = (ink.x0 + ink.x1 + 1) / 2.0f, ink_cy = (ink.y0 + ink.y1 + 1) / 2.0f;
  // Turned by half a turn, the ink's centre moves to the mirrored point.
  const float ox = turned ? cx - (mask.width - ink_cx) : cx - ink_cx;
  // In a mask 40 high with its ink centred at 15, the turned ink is centred at 25, so the mask
  // starts 25 above cy instead of 15.
  const float oy = turned ? cy - (mask.height - ink_cy) : cy - ink_cy;
  canvas.DrawMask(mask, ox, oy, colour, turned);
}

}  // namespace art
