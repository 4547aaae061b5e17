#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

// One thing a source did, as the headless backend saw it.
struct AudioEvent {
  enum class Kind { Play, Stop, Volume };
  Kind kind;
  AudioOutput::SourceId source;
  std::string clip;  // the clip played (Play only)
  float volume;
  bool loop;         // Play only
  double time;       // game time
};

// The headless backend's sound: nothing is heard, everything is recorded so
// that tests and the automation runner can read what played and how loud.
class HeadlessAudio final : public AudioOutput {
 public:
  // The record stands for the device, open from the start so that what is
  // played is there to be read at once; tests may say otherwise.
  Device device() const override { return device_; }
  void SetDevice(Device device) { device_ = device; }
  void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  void Release(SourceId /*source*/) override {}

  const std::vector<AudioEvent>& events() const { return events_; }
  // The Play events only, oldest first.
  std::vector<AudioEvent> plays() const;
  void Clear() { events_.clear(); }

 private:
  void Record(AudioEvent event);

  std::vector<AudioEvent> events_;
  Device device_ = Device::kOpen;
};

}  // namespace engine
