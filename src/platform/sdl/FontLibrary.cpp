#include "platform/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/sdl/SdlConfig.h"

namespace sdl {

std::string FontLibrary::FindFontFile() {
  if (const char* chosen = std::getenv(config::kFontEnvironment); chosen && *chosen) return chosen;
  for (const char* path : config::kFontFiles)
    if (std::error_code ec; std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

FontLibrary::FontLibrary() : path_(FindFontFile()) {
  if (path_.empty()) throw std::runtime_error("no Khmer font found (install fonts-khmeros, or set FIVECARD_FONT)");
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  // Opening once here reports a broken file at start-up, not at the first text.
  Hold().Get(24, false);
}

FontLibrary::~FontLibrary() {
  for (Style* style : {&regular_, &bold_})
    if (style->font) TTF_CloseFont(style->font);
  TTF_Quit();
}

render::GlyphMask FontLibrary::Render(const std::string& text, int pixels, bool bold) {
  SDL_Surface* rendered = nullptr;
  {
    Held held = Hold();
    rendered = TTF_RenderUTF8_Blended(held.Get(pixels, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
  }
  if (!rendered) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return {};
  render::GlyphMask mask{argb->w, argb->h, std::vector<std::uint8_t>(std::size_t(argb->w) * std::size_t(argb->h))};
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) mask.coverage[std::size_t(y) * std::size_t(argb->w) + std::size_t(x)] = Uint8(row[x] >> 24);
  }
  SDL_FreeSurface(argb);
  return mask;
}

TTF_Font* FontLibrary::Open(int pixels, bool bold) {
  // One font per style, set to each size as it is asked for: laying out a
  // line that must shrink to fit tries many sizes, and a font kept open for
  // each would hold its own copy of the face's tables.
  Style& style = bold ? bold_ : regular_;
  if (!style.font) {
    style.font = TTF_OpenFont(path_.c_str(), pixels);
    if (!style.font) throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
    TTF_SetFontScriptName(style.font, config::kFontScript);
    TTF_SetFontDirection(style.font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(style.font, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(style.font, TTF_STYLE_BOLD);
    style.pixels = pixels;
  }
  if (style.pixels != pixels) {
    if (TTF_SetFontSize(style.font, pixels) != 0)
      throw std::runtime_error("cannot size font " + path_ + " to " + std::to_string(pixels) + ": " + TTF_GetError());
    style.pixels = pixels;
  }
  return style.font;
}

}  // namespace sdl
