#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace playback {

// A sound by name: its length and, when it has sound data, mono 16-bit PCM.
// A clip never changes once made, so sources and the backend share it, from
// any thread.
class AudioClip {
 public:
  // Makes the samples a little at a time: each call does some of the work
  // (a millisecond or two), and the last one gives them.
  using Make = std::function<std::optional<std::vector<std::int16_t>>()>;

  // A clip known by name and length only, with nothing to hear.
  AudioClip(std::string name, float length_seconds);
  // A clip of mono 16-bit samples; its length follows from them.
  AudioClip(std::string name, int sample_rate, std::vector<std::int16_t> samples);
  // A clip of `sample_count` samples that `make` makes when they are first
  // asked for (by whichever thread asks first; the others wait), or a piece
  // at a time ahead of that (MakeSome): a piece of music costs nothing until
  // something is to hear it. `make` must give exactly that many, or the
  // asking throws std::logic_error.
  AudioClip(std::string name, int sample_rate, std::size_t sample_count, Make make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  bool hasSamples() const { return sample_count_ > 0; }
  // Samples per second; 0 for a clip without sound data.
  int sampleRate() const { return sample_rate_; }
  // Makes what is left of the samples, at once.
  const std::vector<std::int16_t>& samples() const;
  // Makes one more piece of the samples unless they are made; true once
  // they are (at once for a clip that was given them). For a thread that
  // must not wait long, such as a page's only one.
  bool MakeSome() const;
  // Whether the samples are made (at once for a clip that was given them).
  bool made() const { return made_.load(std::memory_order_acquire); }

 private:
  // One more piece; with the mutex held.
  void MakePiece() const;

  std::string name_;
  int sample_rate_ = 0;
  std::size_t sample_count_ = 0;
  float length_ = 0;
  mutable std::mutex making_;
  mutable Make make_;
  mutable std::exception_ptr failed_;
  mutable std::atomic<bool> made_;
  mutable std::vector<std::int16_t> samples_;
};

}  // namespace playback
