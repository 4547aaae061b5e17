#pragma once

#include <cstddef>
#include <string>

#include "platform/playback/AudioOutput.h"
#include "platform/engine/RecentList.h"

namespace engine {

// One thing a source did, as the headless backend saw it.
struct AudioEvent {
  enum class Kind { Play, Stop, Volume };
  Kind kind;
  playback::AudioOutput::SourceId source;
  std::string clip;  // the clip played (Play only)
  float volume;
  bool loop;         // Play only
  double time;       // game time
};

// The headless backend's sound: nothing is heard, everything is recorded so
// that tests and the automation runner can read what played and how loud:
// the most recent events, and every one counted.
class HeadlessAudio final : public playback::AudioOutput {
 public:
  static constexpr std::size_t kKeptEvents = 256;

  // The record stands for the device, open from the start so that what is
  // played is there to be read at once; tests may say otherwise.
  Device device() const override { return device_; }
  void SetDevice(Device device) { device_ = device; }
  void Play(SourceId source, std::shared_ptr<const playback::AudioClip> clip, float volume, bool loop) override;
  void Stop(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  void Release(SourceId /*source*/) override {}

  // Every kind of event, oldest first.
  const RecentList<AudioEvent>& events() const { return events_; }
  // The Play events only, oldest first: kept apart, so that volume changes
  // do not push the sounds out.
  const RecentList<AudioEvent>& plays() const { return plays_; }
  void Clear() {
    events_.Clear();
    plays_.Clear();
  }

 private:
  void Record(AudioEvent event);

  RecentList<AudioEvent> events_{kKeptEvents};
  RecentList<AudioEvent> plays_{kKeptEvents};
  Device device_ = Device::kOpen;
};

}  // namespace engine
