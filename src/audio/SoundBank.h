#pragma once

#include <memory>
#include <vector>

#include "platform/playback/AudioClip.h"

namespace audio {

// The game's own sounds and music, synthesised the first time they are asked
// for and shared from then on (clips never change); the window asks for them
// on another core once its first picture is up, and a first sound asked for
// before they are made waits for them. The music's samples are made only
// when a piece is first to be heard (MusicPieces.h).
class SoundBank {
 public:
  using Clip = std::shared_ptr<const playback::AudioClip>;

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
