#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace audio {

// A screen's music: when the screen starts, its piece takes over from the
// last screen's through the audio system's fades.
//
// The piece waits for a sound device: in the window the device opens only
// once the first picture is on the screen, and the music starts as soon as
// it is open. Without a device (or with SDL's dummy driver) no music starts
// at all: nothing would hear it, and a looping piece would keep the mixer
// busy for nothing. Headless, the record of sounds is the device, so the
// piece starts with the screen.
class BackgroundMusic final : public engine::Component {
 public:
  // The piece's name among the audio system's music.
  std::string piece;

  void Start() override;
};

}  // namespace audio
