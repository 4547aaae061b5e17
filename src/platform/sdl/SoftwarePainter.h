#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/KeptTop.h"
#include "platform/sdl/RendererPainter.h"

struct SDL_Surface;

namespace sdl {

// Draws display lists with SDL's software renderer into a surface of ours:
// the path without a graphics card, where every pixel costs the CPU. The
// pictures and texts are kept as their pixels, each once, and drawn by our
// own blits straight into the surface, without the new surface SDL makes
// and fills for each stretched copy nor its slowest general blend: a
// solid picture drawn twice as large (a background at half density)
// doubled in place; others, texts and the nine pieces of a nine-slice
// picture stretched (linear) and blended in place, a piece of one colour
// filled; turned ones from their pixels scaled once to the drawn size (SDL
// would turn a copy of all of it), a round one bounded by the circle its
// ink reaches, so that a turning wheel redraws no more than its disc, a
// text turned filtered. Where a still top of the list covers what moves
// more than once over (a panel and its dim layer over the turning wheel),
// that top is kept as pixels and laid over what moves.
class SoftwarePainter final : public RendererPainter {
 public:
  // `renderer` draws into `target` (ARGB8888 or XRGB8888).
  SoftwarePainter(SDL_Renderer* renderer, SDL_Surface& target, Painter& painter);
  SoftwarePainter(const SoftwarePainter&) = delete;
  SoftwarePainter& operator=(const SoftwarePainter&) = delete;

  void Prepare(render::DisplayList& list, float scale) override;
  void PaintChanges(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                    const render::StillTop& still) override;

 private:
  bool DrawImageItself(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint,
                       const SDL_Rect& clip) override;
  // The pixels a turned `image` is drawn from, at the size it is drawn; none
  // when it is upright, nine-slice, or has no picture.
  const SDL_Surface* TurnedPixels(const render::ImageCommand& image);
  bool DrawTextItself(const render::TextCommand& text, const TextTexture& rendered, Tint tint,
                      const SDL_Rect& clip) override;
  // Draws `pixels` (the whole picture) turned or scaled over the rectangle
  // (min, size) of the element's own coordinates; `reach` as DrawTurned's.
  void Turn(const SDL_Surface& pixels, const engine::Affine2& transform, engine::Vec2 min, engine::Vec2 size, Tint tint,
            const SDL_Rect& clip, float reach);
  // The part `src` of `pixels` drawn so.
  void Turn(const SDL_Surface& pixels, const SDL_Rect& src, const engine::Affine2& transform, engine::Vec2 min,
            engine::Vec2 size, Tint tint, const SDL_Rect& clip, float reach);
  // A nine-slice picture kept as pixels, each piece stretched and blended
  // straight into the surface: SDL would stretch each into a new surface
  // of its own first, and blend it by its slowest general blit.
  void DrawNineSlice(const render::ImageCommand& image, const SpriteTexture& sprite, Tint tint, const SDL_Rect& clip);
  // Where `image` of `command` paints every pixel solid (an upright solid
  // picture, or the middle of a plate, wholly opaque); empty elsewhere.
  render::Box Covers(const render::ImageCommand& image, const render::Command& command);

  // Whether the commands of `still` cover `parts` more than once over, and
  // the `region` they would be kept over is not much more than the parts:
  // then laying them over as kept pixels costs less than painting them.
  bool WorthKeeping(const render::DisplayList& list, const std::vector<render::Rect>& parts,
                    const render::StillTop& still, const render::Rect& region) const;

  SDL_Surface& target_;
  KeptTop kept_top_;
  std::vector<std::uint8_t> doubled_rows_;  // DrawDoubled's scratch
};

}  // namespace sdl
