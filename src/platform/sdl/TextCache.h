#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/ArgbImage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

class Painter;
struct TextOrder;

// A text element's rendered lines, white on clear, to be tinted when drawn.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;   // texture pixels
  int height = 0;
  float scale = 1;  // texture pixels per logical pixel
  bool fits = true;  // false: the text overflows its element even at the smallest size
  std::uint64_t id = 0;  // new for every rendering, so that a change is seen
  std::vector<std::string> lines;
  // The rendered pixels themselves, instead of the texture, for a painter
  // that draws texts by its own means; empty otherwise.
  render::ArgbImage pixels;
  // Whether there is something to draw: a texture or the pixels.
  bool ready() const { return texture || !pixels.pixels.empty(); }
};

// Rendered texts, kept while they are drawn and rendered again only when the
// text, its style or its rectangle changes. A text not drawn in a frame is
// dropped at the frame's end.
class TextCache {
 public:
  // `keep_pixels`: each text is kept as its pixels instead of a texture.
  TextCache(SDL_Renderer* renderer, Painter& painter, bool keep_pixels = false);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The order's scale is the output's pixels per logical pixel, so that text
  // stays sharp in a large window.
  const TextTexture& Get(const TextOrder& order);
  // Those of `orders` not rendered yet.
  std::vector<TextOrder> NotRendered(const std::vector<TextOrder>& orders) const;
  // Drops the textures not drawn since the last call, and the renderings
  // ordered for texts that changed before they were drawn.
  void EndFrame();
  // How many textures were rendered so far (each costs shaping and a blit).
  std::uint64_t renderCount() const { return renders_; }

 private:
  struct Entry {
    TextTexture texture;
    bool used = true;
  };
  TextTexture Upload(const TextOrder& order);

  SDL_Renderer* renderer_;
  Painter& painter_;
  bool keep_pixels_;
  std::map<std::string, Entry> entries_;
  std::uint64_t renders_ = 0;
};

}  // namespace sdl
