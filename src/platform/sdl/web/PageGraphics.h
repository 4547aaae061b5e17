#pragma once

#include <string>

namespace sdl {

// The renderer behind the browser's WebGL as its driver names it (for
// example a GPU, or SwiftShader where there is none); empty when the
// browser has no WebGL or keeps the name to itself.
std::string BrowserGlRenderer();

}  // namespace sdl
