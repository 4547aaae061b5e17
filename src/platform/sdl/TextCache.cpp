/*
 * Keeps one rendering per order key and sweeps out stale ones frame by frame. Get marks an entry
 * as used, first filling a miss through Upload; EndFrame, due after a frame's last Get, erases
 * unmarked entries and unmarks the rest.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>

#include "platform/sdl/ImageTexture.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextPainting.h"

namespace sdl {

TextCache::TextCache(SDL_Renderer* renderer, Painter& painter, bool keep_pixels)
    : renderer_(renderer), painter_(painter), keep_pixels_(keep_pixels) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
}

// The reference outlives later insertions, since map nodes stay put, but not an EndFrame that
// erases the entry.
const TextTexture& TextCache::Get(const TextOrder& order) {
  std::string key = order.key();
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{Upload(order)}).first;
  it->second.used = true;
  return it->second.texture;
}

std::vector<TextOrder> TextCache::NotRendered(const std::vector<TextOrder>& orders) const {
  std::vector<TextOrder> missing;
  for (const TextOrder& order : orders)
    if (!entries_.count(order.key())) missing.push_back(order);
  return missing;
}

void TextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      // A text last drawn in frame 1 survives that frame's sweep unmarked and goes at the end of
      // frame 2.
      it->second.used = false;
      ++it;
    }
  }
  painter_.DropTexts();
}

TextTexture TextCache::Upload(const TextOrder& order) {
  PaintedText painted = painter_.TakeText(order);
  TextTexture out;
  // Counts from 1, so the default id 0 never belongs to a rendering.
  out.id = ++renders_;
  out.scale = painted.scale;
  out.fits = painted.fits;
  out.lines = std::move(painted.lines);
  // The size is read before the image may be moved from below.
  out.width = painted.image.width;
  out.height = painted.image.height;
  // Kept once: as pixels for a painter that draws them itself, else as a
  // texture of the renderer.
  if (keep_pixels_) out.pixels = std::move(painted.image);
  else out.texture = ImageTexture(renderer_, painted.image);
  return out;
}

}  // namespace sdl
