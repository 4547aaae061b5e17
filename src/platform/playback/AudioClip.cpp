/*
 * Holds a clip's samples, given at construction or produced on demand by make_. samples() and
 * MakeSome() first check made_ without the lock, then take making_ and call MakePiece for one
 * step; samples() repeats until all is made, MakeSome() stops after one. Once made_ is true the
 * samples are not written again, so reading them needs no lock.
 */
#include "platform/playback/AudioClip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace playback {
namespace {

int CheckedRate(const std::string& name, int sample_rate) {
  if (sample_rate <= 0) throw std::invalid_argument("clip '" + name + "': the sample rate must be positive");
  return sample_rate;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length_seconds)
    : name_(std::move(name)), length_(std::max(0.0f, length_seconds)), made_(true) {}

AudioClip::AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sample_rate_(CheckedRate(name_, sample_rate)),
      sample_count_(samples.size()),
      length_(static_cast<float>(static_cast<double>(samples.size()) / sample_rate_)),
      made_(true),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sample_rate, std::size_t sample_count, Make make)
    : name_(std::move(name)),
      sample_rate_(CheckedRate(name_, sample_rate)),
      sample_count_(sample_count),
      length_(static_cast<float>(static_cast<double>(sample_count) / sample_rate_)),
      make_(std::move(make)),
      made_(!make_) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (!made_.load(std::memory_order_acquire)) {
    std::lock_guard lock(making_);
    while (!made_.load(std::memory_order_relaxed)) MakePiece();
  }
  return samples_;
}

bool AudioClip::MakeSome() const {
  if (made_.load(std::memory_order_acquire)) return true;
  std::lock_guard lock(making_);
  // Another thread may have finished the samples while this one waited for the lock.
  if (!made_.load(std::memory_order_relaxed)) MakePiece();
  return made_.load(std::memory_order_relaxed);
}

void AudioClip::MakePiece() const {
  // A making that failed once fails alike at every asking.
  if (failed_) std::rethrow_exception(failed_);
  try {
    std::optional<std::vector<std::int16_t>> made = make_();
    if (!made) return;
    if (made->size() != sample_count_)
      throw std::logic_error("clip '" + name_ + "' was made with " + std::to_string(made->size()) + " samples, not " +
                             std::to_string(sample_count_));
    samples_ = std::move(*made);
  } catch (...) {
    failed_ = std::current_exception();
    make_ = nullptr;
    throw;
  }
  make_ = nullptr;
  // The release pairs with the acquire loads, so a thread that sees true also sees samples_
  // filled.
  made_.store(true, std::memory_order_release);
}

}  // namespace playback
