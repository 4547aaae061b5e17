#pragma once

#include "platform/sdl/RendererPainter.h"

struct SDL_Surface;

namespace sdl {

// Draws display lists with SDL's software renderer into a surface of ours:
// the path without a graphics card, where every pixel costs the CPU. A
// turned picture is drawn by our own blit straight into the surface from
// its pixels scaled once to the drawn size (SDL would turn a copy of all of
// it), and a round one is bounded by the circle its ink reaches, so that a
// turning wheel redraws no more than its disc.
class SoftwarePainter final : public RendererPainter {
 public:
  // `renderer` draws into `target` (ARGB8888 or XRGB8888).
  SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter);

  void Prepare(render::DisplayList& list, float scale) override;

 private:
  bool DrawTurnedImage(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                       const SDL_Rect& clip) override;
  // The pixels `image` is drawn from when it turns; none when it is upright,
  // nine-slice, or has no picture.
  const SDL_Surface* TurnedPixels(const render::ImageCommand& image);

  SDL_Surface& target_;
};

}  // namespace sdl
