#pragma once

#include <cstdint>
#include <memory>

namespace playback {

class AudioClip;

// What a backend does with sound: it hears about each source's playback and
// turns it into sound (a mixer channel per source) or records it (headless).
// Whether a source is playing is decided by the source on the game clock, not
// here, so the game behaves the same with or without a sound device. The
// output outlives the engine: sources release themselves as they go.
class AudioOutput {
 public:
  using SourceId = std::uint64_t;
  // Whether what is played is heard: kOpening while the backend is still
  // reaching its sound device, then kOpen, or kAbsent when there is none
  // (or only a driver that plays into nothing).
  enum class Device { kOpening, kOpen, kAbsent };

  virtual ~AudioOutput() = default;
  virtual Device device() const = 0;
  // Starts `clip` from its beginning on `source`, replacing whatever the
  // source played.
  virtual void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  // Stops what `source` plays.
  virtual void Stop(SourceId source) = 0;
  // Changes the volume (0 silent to 1 full) of what `source` plays now and
  // of what it plays next.
  virtual void SetVolume(SourceId source, float volume) = 0;
  // The source is gone; nothing more comes for it.
  virtual void Release(SourceId source) = 0;
};

}  // namespace playback
