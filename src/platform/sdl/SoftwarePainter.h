#pragma once

#include "platform/sdl/RendererPainter.h"

struct SDL_Surface;

namespace sdl {

// Draws display lists with SDL's software renderer into a surface of ours:
// the path without a graphics card, where every pixel costs the CPU. A
// turned picture is drawn by our own blit straight into the surface from
// its pixels scaled once to the drawn size (SDL would turn a copy of all of
// it), a scaled one from its own pixels (SDL would fill a new picture of the
// size for each copy), and a round one is bounded by the circle its ink
// reaches, so that a turning wheel redraws no more than its disc.
class SoftwarePainter final : public RendererPainter {
 public:
  // `renderer` draws into `target` (ARGB8888 or XRGB8888).
  SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter);

  void Prepare(render::DisplayList& list, float scale) override;

 private:
  bool DrawImageItself(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                       const SDL_Rect& clip) override;
  // The pixels `image` is drawn from by our own blit, when it turns or is
  // scaled; none when the renderer copies it (upright at its own size), or
  // it is nine-slice, or has no picture.
  const SDL_Surface* OwnPixels(const render::ImageCommand& image);

  SDL_Surface& target_;
};

}  // namespace sdl
