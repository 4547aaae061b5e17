/*
 * Builds sound clips whose length is either given, with negatives raised to zero, or worked out
 * from the samples.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)), length_(std::max(0.0f, length_seconds)) {}

AudioClip::AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sample_rate_(sample_rate), samples_(std::move(samples)) {
  if (sample_rate_ <= 0) throw std::invalid_argument("clip '" + name_ + "': the sample rate must be positive");
  // 22050 samples at 44100 per second last 0.5 seconds.
  length_ = static_cast<float>(static_cast<double>(samples_.size()) / sample_rate_);
}

}  // namespace engine
