#pragma once

#include "platform/sdl/RendererPainter.h"

struct SDL_Surface;

namespace sdl {

// Draws display lists with SDL's software renderer into a surface of ours:
// the path without a graphics card, where every pixel costs the CPU. The
// pictures are kept as their painted pixels, each once, and drawn by our own
// blits straight into the surface: copied at their own size, scaled from
// their pixels (SDL would fill a new picture of the size for each copy),
// turned from their pixels scaled once to the drawn size (SDL would turn a
// copy of all of it); a round one is bounded by the circle its ink reaches,
// so that a turning wheel redraws no more than its disc. Nine-slice
// pictures and texts are the renderer's.
class SoftwarePainter final : public RendererPainter {
 public:
  // `renderer` draws into `target` (ARGB8888 or XRGB8888).
  SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter);

  void Prepare(render::DisplayList& list, float scale) override;

 private:
  bool DrawImageItself(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                       const SDL_Rect& clip) override;
  // The pixels a turned `image` is drawn from, at the size it is drawn; none
  // when it is upright, nine-slice, or has no picture.
  const SDL_Surface* TurnedPixels(const render::ImageCommand& image);
  // Draws `image` from `pixels` (the whole picture) turned or scaled.
  void Turn(const SDL_Surface& pixels, const render::ImageCommand& image, Tint tint, const SDL_Rect& clip);

  SDL_Surface& target_;
};

}  // namespace sdl
