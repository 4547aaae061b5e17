#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound by name: its length and, when it has sound data, mono 16-bit PCM.
// A clip never changes once made, so sources and the backend share it.
class AudioClip {
 public:
  // A clip known by name and length only, with nothing to hear.
  AudioClip(std::string name, float length_seconds);
  // A clip of mono 16-bit samples; its length follows from them.
  AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  bool hasSamples() const { return !samples_.empty(); }
  // Samples per second; 0 for a clip without sound data.
  int sampleRate() const { return sample_rate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  int sample_rate_ = 0;
  std::vector<std::int16_t> samples_;
  float length_ = 0;
};

}  // namespace engine
