#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlConfig.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/Text.h"

namespace sdl {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
}

const TextTexture& TextCache::Get(const engine::Text& text, engine::Vec2 box, float scale) {
  std::string key = text.text();
  key += '\x1f' + std::to_string(text.fontSize()) + '\x1f' + std::to_string(int(text.bold())) + '\x1f' +
         std::to_string(int(text.align())) + '\x1f' + std::to_string(std::lround(box.x * scale)) + 'x' +
         std::to_string(std::lround(box.y * scale));
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(text, box, scale)}).first;
  it->second.used = true;
  return it->second.texture;
}

void TextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

TextTexture TextCache::Render(const engine::Text& text, engine::Vec2 box, float scale) {
  ++renders_;
  TextTexture out;
  out.id = renders_;
  out.scale = scale;
  const bool bold = text.bold();
  TextMetrics metrics{
      [&](const std::string& line, int pixels) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(fonts_.Get(pixels, bold), line.c_str(), &w, &h) != 0) return 0;
        return w;
      },
      [&](int pixels) { return TTF_FontHeight(fonts_.Get(pixels, bold)); }};
  const int wanted = std::max(1, int(std::lround(text.fontSize() * scale)));
  const int smallest = std::min(wanted, int(std::lround(config::kMinFontPixels * scale)));
  const TextLayout layout = LayOutText(text.text(), wanted, smallest, int(std::floor(box.x * scale)),
                                       int(std::floor(box.y * scale)), metrics);
  out.fits = layout.fits;
  out.lines = layout.lines;
  out.width = std::max(1, layout.width);
  out.height = std::max(1, layout.line_height * int(layout.lines.size()));

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return out;
  SDL_FillRect(block, nullptr, 0);
  TTF_Font* font = fonts_.Get(layout.pixels, bold);
  int y = 0;
  for (const auto& line : layout.lines) {
    if (!line.empty()) {
      if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        int x = 0;
        if (text.align() == engine::TextAlign::Center) x = (out.width - rendered->w) / 2;
        if (text.align() == engine::TextAlign::Right) x = out.width - rendered->w;
        SDL_Rect at{x, y, rendered->w, rendered->h};
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(rendered, nullptr, block, &at);
        SDL_FreeSurface(rendered);
      }
    }
    y += layout.line_height;
  }
  // Blending white onto clear pixels darkens the edges; the text is tinted
  // when drawn, so every pixel is white and only the alpha carries the ink.
  SDL_LockSurface(block);
  for (int row = 0; row < block->h; ++row) {
    auto* p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(block->pixels) + row * block->pitch);
    for (int col = 0; col < block->w; ++col) p[col] |= 0x00ffffffu;
  }
  SDL_UnlockSurface(block);
  out.texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  }
  return out;
}

}  // namespace sdl
