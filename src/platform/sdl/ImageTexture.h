#pragma once

#include "platform/render/ArgbImage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

// A texture of `renderer` holding `image`, blended and filtered linearly when
// drawn; none when the renderer cannot make it. `solid`: every pixel is
// opaque, and the texture is kept without alpha in the layout of the
// window's pixels, so that drawing it is a plain copy of its rows.
SDL_Texture* ImageTexture(SDL_Renderer* renderer, const render::ArgbImage& image, bool solid = false);

}  // namespace sdl
