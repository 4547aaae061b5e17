#pragma once

#include <SDL.h>

#include <vector>

namespace sdl {

// Puts the given parts of a picture (32-bit, red in its lowest byte: the
// layout of the page's window picture) on the page's canvas, and only
// those: SDL's own window update copies and puts the whole canvas at every
// frame, which on an idle screen is nearly all of the page's work. A
// picture of a new size goes whole.
void PutOnCanvas(const SDL_Surface& picture, const std::vector<SDL_Rect>& parts);

}  // namespace sdl
