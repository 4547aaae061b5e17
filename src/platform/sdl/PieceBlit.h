#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace sdl {

// The pieces of a nine-slice picture drawn upright straight into a 32-bit
// surface of ours, within `clip`, tinted (red, green, blue, alpha) and
// blended over what is there as DrawTurned blends. SDL would stretch each
// piece into a new surface of its own and blend that by its slowest
// general blit.

// Fills `at` with one ARGB colour: a piece that is all one colour (a
// plate's middle), at any size, without stretching anything.
void FillBlended(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& at, std::uint32_t colour,
                 const unsigned char tint[4]);

// Stretches the part `src` of `picture` (ARGB8888) over `at`, filtered
// (linear, the rows first): where a pixel of `at` lands in the picture does
// not depend on `clip`, so that a part of the screen redrawn gets the very
// pixels of a whole redraw.
void StretchBlended(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& src,
                    const SDL_Rect& at, const unsigned char tint[4]);

}  // namespace sdl
