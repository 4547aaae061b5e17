#pragma once

#include <memory>
#include <vector>

#include "platform/playback/AudioClip.h"

namespace audio {

// The game's own sounds and music, shared from then on (clips never
// change). Each sound's samples are made the first time it is asked for, or
// ahead: the window has them made aside once its first picture is up
// (MakeSome), and a sound asked for before it is made is made then. The
// music's samples are made only when a piece is first to be heard
// (MusicPieces.h).
class SoundBank {
 public:
  using Clip = std::shared_ptr<const playback::AudioClip>;

  static const SoundBank& Get();

  // Makes the samples of one more sound (the music left out) unless all
  // are made; true once they are. A few milliseconds of work at a time, for
  // a thread that must not wait long.
  bool MakeSome() const;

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
