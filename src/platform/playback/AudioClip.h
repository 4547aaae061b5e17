#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace playback {

// A sound by name: its length and, when it has sound data, mono 16-bit PCM.
// A clip never changes once made, so sources and the backend share it, from
// any thread.
class AudioClip {
 public:
  using Make = std::function<std::vector<std::int16_t>()>;

  // A clip known by name and length only, with nothing to hear.
  AudioClip(std::string name, float length_seconds);
  // A clip of mono 16-bit samples; its length follows from them.
  AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples);
  // A clip of `sample_count` samples that `make` makes the first time they
  // are asked for (from whichever thread asks first; the others wait): a
  // piece of music costs nothing until something is to hear it. `make` must
  // give exactly that many, or the asking throws std::logic_error.
  AudioClip(std::string name, int sample_rate, std::size_t sample_count, Make make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  bool hasSamples() const { return sample_count_ > 0; }
  // Samples per second; 0 for a clip without sound data.
  int sampleRate() const { return sample_rate_; }
  const std::vector<std::int16_t>& samples() const;

 private:
  std::string name_;
  int sample_rate_ = 0;
  std::size_t sample_count_ = 0;
  float length_ = 0;
  Make make_;
  mutable std::once_flag made_;
  mutable std::vector<std::int16_t> samples_;
};

}  // namespace playback
