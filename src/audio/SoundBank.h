#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio {

// The game's own sounds and music, synthesised the first time they are asked
// for and shared from then on (clips never change). Making them takes a
// tenth of a second of one core, so the window asks for them on a thread of
// their own as it starts; a first call from anywhere else waits for that
// one.
class SoundBank {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static const SoundBank& Get();

  // "click", "jek", "boom", "poich", the result cues "win", "lose" and
  // "draw", and "coin".
  std::vector<Clip> voices;
  // The music pieces, "roneat" and "khim"; they loop.
  std::vector<Clip> music;
  // A soft tick-tock of one second, to loop.
  Clip clock;

 private:
  SoundBank();
};

}  // namespace audio
