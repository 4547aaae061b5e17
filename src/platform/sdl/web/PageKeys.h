#pragma once

namespace sdl {

// The back key, pressed or released, as the next frame's input: what the
// browser's back (its button, a phone's back gesture) means to the game.
void PushBackKey(bool down);

}  // namespace sdl
