#pragma once

#include <memory>

#include "platform/playback/AudioClip.h"
#include "platform/playback/AudioOutput.h"
#include "platform/engine/Component.h"

namespace playback {

// Plays one clip at a time on its host object. Playback runs on the game
// clock: a source that is not looping is idle again once its clip's length
// has passed, whether or not a sound device is there to hear it. The
// backend's output, if any, is told of every change.
class AudioSource final : public engine::Component {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioOutput::SourceId id() const { return id_; }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops what the source was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // 0 silent to 1 full; values outside are held to that range.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Plays the clip from its beginning; without a clip, nothing happens.
  void Play();
  // Stops playback where it is; the next Play starts from the beginning.
  void Pause();
  bool isPlaying() const;
  // The position in the clip, in seconds.
  float time() const;

 private:
  double Elapsed() const;

  AudioOutput* output_;
  AudioOutput::SourceId id_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  double started_at_ = 0;
  double paused_at_ = 0;  // Elapsed() when paused
};

}  // namespace playback
