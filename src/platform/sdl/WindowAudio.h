#pragma once

#include <memory>

#include "platform/playback/AudioOutput.h"

namespace sdl {

// Where the window backend's sound goes: SDL_mixer on the desktop
// (SdlAudio), the browser's own audio in the page (PageAudio). The backend
// opens it once its first frame is shown, since reaching a sound device
// can take longer than a frame, and lets it take what has become ready at
// the start of each frame.
class WindowAudio : public playback::AudioOutput {
 public:
  // The one for the platform the program is built for.
  static std::unique_ptr<WindowAudio> Make();

  virtual void Open() = 0;
  virtual void Update() = 0;
};

}  // namespace sdl
