#pragma once

#include <cstddef>

namespace sdl {

// Makes the memory of a picture just made present and writable before the
// first frame writes it. The kernel gives a fresh page only at its first
// touch, a few microseconds each: the window's picture at 1280x720 is 900
// of them, 3 to 4 ms, about what the rest of its first frame's drawing
// takes. Asked for a part at a time on a few threads at once, they come in
// half of that or less. What the memory holds is left as it is.
void MakePagesPresent(void* memory, std::size_t bytes);

}  // namespace sdl
