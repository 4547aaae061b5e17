#pragma once

#include <SDL.h>

#include <vector>

namespace sdl {

// Puts the given parts of the game's picture (ARGB8888 or RGB888, its alpha
// byte unset) on the page's canvas, and only those: each part is copied
// into the window's picture (32-bit, red in its lowest byte: the byte order
// of a canvas's image), made opaque on the way, and the canvas takes it
// from there. SDL's own window update copies and puts the whole canvas at
// every frame, which on an idle screen is nearly all of the page's work. A
// picture of a new size goes whole.
void PutOnCanvas(const SDL_Surface& picture, SDL_Surface& window, const std::vector<SDL_Rect>& parts);

}  // namespace sdl
