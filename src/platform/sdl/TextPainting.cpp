/*
 * Paints a text as white pixels whose alpha carries the ink. PaintText hands LayOutText metrics
 * taken from the same fonts it draws with, so the lines and size chosen there hold for the
 * rendering. The lines are then blended one below the other into a single surface, which is copied
 * into the returned image.
 */
#include "platform/sdl/TextPainting.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlConfig.h"
#include "platform/sdl/TextLayout.h"

namespace sdl {

TextOrder TextOrder::For(const render::TextCommand& text, float scale) {
  return {text.text, text.font_size, text.bold, text.align, text.size, scale};
}

// The box enters in whole output pixels, so widths of 100.1 and 100.2 at scale 2 both give 200 and
// share a key.
std::string TextOrder::key() const {
  std::string key = text;
  key += '\x1f' + std::to_string(font_size) + '\x1f' + std::to_string(int(bold)) + '\x1f' + std::to_string(int(align)) +
         '\x1f' + std::to_string(std::lround(box.x * scale)) + 'x' + std::to_string(std::lround(box.y * scale));
  return key;
}

PaintedText PaintText(FontLibrary& library, const TextOrder& order) {
  PaintedText out;
  out.scale = order.scale;
  FontLibrary::Held fonts = library.Hold();
  const bool bold = order.bold;
  TextMetrics metrics{
      [&](const std::string& line, int pixels) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(fonts.Get(pixels, bold), line.c_str(), &w, &h) != 0) return 0;
        return w;
      },
      [&](int pixels) { return TTF_FontHeight(fonts.Get(pixels, bold)); }};
  const int wanted = std::max(1, int(std::lround(order.font_size * order.scale)));
  // Never above the wanted size, because LayOutText starts from the larger of the two and would
  // otherwise enlarge a text ordered small.
  const int smallest = std::min(wanted, int(std::lround(config::kMinFontPixels * order.scale)));
  // Rounded down, so that lines filling the limit do not stick out of the box by a fraction of a
  // pixel.
  const TextLayout layout = LayOutText(order.text, wanted, smallest, int(std::floor(order.box.x * order.scale)),
                                       int(std::floor(order.box.y * order.scale)), metrics);
  out.fits = layout.fits;
  out.lines = layout.lines;
  // An empty text measures 0 wide, but the surface needs at least one pixel.
  const int width = std::max(1, layout.width);
  const int height = std::max(1, layout.line_height * int(layout.lines.size()));

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // The caller still gets the lines and the fit, with the image left as constructed.
  if (!block) return out;
  SDL_FillRect(block, nullptr, 0);
  TTF_Font* font = fonts.Get(layout.pixels, bold);
  int y = 0;
  for (const auto& line : layout.lines) {
    if (!line.empty()) {
      if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        int x = 0;
        if (order.align == engine::TextAlign::Center) x = (width - rendered->w) / 2;
        if (order.align == engine::TextAlign::Right) x = width - rendered->w;
        SDL_Rect at{x, y, rendered->w, rendered->h};
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(rendered, nullptr, block, &at);
        SDL_FreeSurface(rendered);
      }
    }
    // Advances for empty lines too, so a blank line keeps its height.
    y += layout.line_height;
  }
  // Blending white onto clear pixels darkens the edges; the text is tinted
  // when drawn, so every pixel is white and only the alpha carries the ink.
  out.image = {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
  for (int row = 0; row < height; ++row) {
    // Rows are found by the surface's pitch, which may exceed the width in bytes, whereas the
    // image is packed without gaps.
    const auto* p =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(block->pixels) + row * block->pitch);
    std::uint32_t* to = &out.image.pixels[std::size_t(row) * std::size_t(width)];
    // A half-covered pixel 0x80808080 becomes 0x80ffffff, and a clear one 0x00ffffff.
    for (int col = 0; col < width; ++col) to[col] = p[col] | 0x00ffffffu;
  }
  SDL_FreeSurface(block);
  return out;
}

}  // namespace sdl
