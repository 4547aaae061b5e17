#include "platform/playback/AudioClip.h"

#include <algorithm>
#include <stdexcept>

namespace playback {
namespace {

int CheckedRate(const std::string& name, int sample_rate) {
  if (sample_rate <= 0) throw std::invalid_argument("clip '" + name + "': the sample rate must be positive");
  return sample_rate;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)), length_(std::max(0.0f, length_seconds)) {}

AudioClip::AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sample_rate_(CheckedRate(name_, sample_rate)),
      sample_count_(samples.size()),
      length_(static_cast<float>(static_cast<double>(samples.size()) / sample_rate_)),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sample_rate, std::size_t sample_count, Make make)
    : name_(std::move(name)),
      sample_rate_(CheckedRate(name_, sample_rate)),
      sample_count_(sample_count),
      length_(static_cast<float>(static_cast<double>(sample_count) / sample_rate_)),
      make_(std::move(make)) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
  std::call_once(made_, [this] {
    if (!make_) return;
    samples_ = make_();
    if (samples_.size() != sample_count_)
      throw std::logic_error("clip '" + name_ + "' was made with " + std::to_string(samples_.size()) + " samples, not " +
                             std::to_string(sample_count_));
  });
  return samples_;
}

}  // namespace playback
