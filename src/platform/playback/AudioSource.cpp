/*
 * Derives playback from the game clock: Play notes the start time, and isPlaying() and time()
 * compare what has passed since with the clip's length. When a clip runs out nothing clears
 * playing_, so whether it still sounds is known from isPlaying() and not from the flag. The output
 * may be null and is only told of changes.
 */
#include "platform/playback/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace playback {
namespace {
AudioOutput::SourceId g_next_id = 0;
}  // namespace

// The output is taken once: the backend outlives the engine and so every
// source, and a source must still reach it while the engine is torn down.
AudioSource::AudioSource() : output_(engine::Engine::Current().backend().audioOutput()), id_(++g_next_id) {}

AudioSource::~AudioSource() {
  if (output_) output_->Release(id_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Asked before playing_ and clip_ change, since the answer depends on both.
  if (isPlaying() && output_) output_->Stop(id_);
  playing_ = false;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (output_) output_->SetVolume(id_, volume_);
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  started_at_ = engine::Engine::Current().time();
  if (output_) output_->Play(id_, clip_, volume_, loop_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_at_ = Elapsed();
  playing_ = false;
  if (output_) output_->Stop(id_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  if (loop_) return clip_->length() > 0;
  return Elapsed() < clip_->length();
}

float AudioSource::time() const {
  if (!clip_ || clip_->length() <= 0) return 0;
  // If playing_ is set but isPlaying() is false, the clip ran out and the position is its end. A
  // looping 3-second clip is at 1.5 after 7.5 seconds.
  const double elapsed = isPlaying() ? Elapsed() : (playing_ ? clip_->length() : paused_at_);
  if (loop_) return static_cast<float>(std::fmod(elapsed, clip_->length()));
  return static_cast<float>(std::min<double>(elapsed, clip_->length()));
}

double AudioSource::Elapsed() const { return engine::Engine::Current().time() - started_at_; }

}  // namespace playback
