#pragma once

#include "platform/engine/Math.h"

struct SDL_Surface;
struct SDL_Rect;

namespace sdl {

// Draws part of a picture turned and scaled straight into a surface of ours:
// for each pixel of the destination under the quad, the picture's pixel
// (bilinear) blended over it. SDL's software renderer turns a texture by
// first building a turned copy of all of it, several times the work, and
// the menu's wheel turns in every frame.
//
// `to_source` maps destination pixel centres to source pixel coordinates;
// `src` is the part of `picture` that may be read; `clip` bounds the pixels
// written. Both surfaces are ARGB8888; the tint multiplies colour and alpha.
// `reach` > 0: the picture's ink lies within this many of its pixels from
// its centre, and only that circle is walked (a wheel's corners are empty).
void DrawTurned(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& src,
                const engine::Affine2& to_source, const engine::Vec2 corners[4], const unsigned char tint[4],
                float reach = 0);

}  // namespace sdl
