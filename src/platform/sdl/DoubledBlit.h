#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Rect;

namespace sdl {

// Draws a solid picture at twice its size, its top-left corner at (x, y),
// straight into `target`: only the pixels inside `clip`, each the bilinear
// blend of the four nearest of the picture (the picture's edge repeated
// beyond it), as a GPU samples a texture drawn twice as large. A background
// painted at half density is kept at its own size, a quarter of the pixels,
// and a frame redraws only what changed of it.
//
// Both surfaces are 32 bits a pixel with the colour in the low 24 (ARGB8888
// or XRGB8888); the pixels written are solid, each colour within two levels
// of the exact blend. `scratch` is kept by the caller between calls.
void DrawDoubled(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, int x, int y,
                 std::vector<std::uint8_t>& scratch);

}  // namespace sdl
