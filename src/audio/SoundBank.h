#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {

// The game's own sounds and music, synthesised the first time they are asked
// for and shared from then on (clips never change).
class SoundBank {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static const SoundBank& Get();

  // "click", "jek", "boom" and "poich".
  std::vector<Clip> voices;
  // The music pieces; they loop.
  std::vector<Clip> music;
  // A soft tick-tock of one second, to loop.
  Clip clock;

 private:
  SoundBank();
};

}  // namespace audio
