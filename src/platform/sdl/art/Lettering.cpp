/*
 * Draws a text centred on its visible ink rather than on the surface the font renders, whose
 * margins would push it off centre. The text is rendered in white, since Canvas::DrawMask reads
 * just the alpha and takes the colour separately.
 */
#include "platform/sdl/art/Lettering.h"

#include <SDL_ttf.h>

#include "platform/sdl/FontLibrary.h"

namespace sdl::art {
namespace {

// Both corners are inclusive.
struct Ink {
  int x0, y0, x1, y1;
};

Ink InkBounds(const SDL_Surface& s) {
  // Starts inside out, so the first inked pixel sets all four sides; x1 still at -1 means none was
  // found.
  Ink ink{s.w, s.h, -1, -1};
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] >> 24) > 24) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  }
  if (ink.x1 < 0) return {0, 0, s.w - 1, s.h - 1};
  return ink;
}

}  // namespace

void Letter(Canvas& canvas, FontLibrary& fonts, const std::string& text, int pixels, bool bold, float cx, float cy,
            Rgba colour, bool turned) {
  SDL_Surface* rendered = nullptr;
  {
    // The hold ends with this block, before the conversion and the drawing.
    FontLibrary::Held held = fonts.Hold();
    rendered = TTF_RenderUTF8_Blended(held.Get(pixels, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
  }
  if (!rendered) return;
  SDL_Surface* mask = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!mask) return;
  const Ink ink = InkBounds(*mask);
  // The 1 makes up for the inclusive bounds: columns 2 to 5 have their centre at 4.
  const float ink_cx = (ink.x0 + ink.x1 + 1) / 2.0f, ink_cy = (ink.y0 + ink.y1 + 1) / 2.0f;
  // Turned by half a turn, the ink's centre moves to the mirrored point.
  const float ox = turned ? cx - (mask->w - ink_cx) : cx - ink_cx;
  const float oy = turned ? cy - (mask->h - ink_cy) : cy - ink_cy;
  canvas.DrawMask(*mask, ox, oy, colour, turned);
  SDL_FreeSurface(mask);
}

}  // namespace sdl::art
