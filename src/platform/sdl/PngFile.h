#pragma once

#include <string>

struct SDL_Surface;

namespace sdl {

// Writes a surface as an 8-bit RGB PNG; false with `error` set when the file
// cannot be written.
bool WritePng(const std::string& path, SDL_Surface* surface, std::string* error);

}  // namespace sdl
