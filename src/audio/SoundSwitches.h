#pragma once

#include <functional>

namespace audio {

// The player's sound and music switches as the audio system reads them: 1 on
// (full volume), 0 off (silent), asked for at the moment a sound or a piece
// starts. The switches are kept by the app, above this library; whoever
// prepares the audio object hands over a way to read them.
struct SoundSwitches {
  std::function<int()> sound = [] { return 1; };
  std::function<int()> music = [] { return 1; };
};

}  // namespace audio
