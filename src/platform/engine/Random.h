#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// The engine's random source. With a fixed seed every draw of a run, and
// every seed handed out by NextSeed, is reproducible.
class Random {
 public:
  explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

  // A uniform integer in [min, max_exclusive); min itself when the range is
  // empty.
  int Range(int min, int max_exclusive);

  // A fresh seed for a generator of its own (the shuffle makes one per call).
  // Without a fixed seed it mixes a fine monotonic clock with a counter, so
  // two calls in the same millisecond still differ.
  std::uint64_t NextSeed();

 private:
  std::optional<std::uint64_t> fixed_seed_;
  std::uint64_t counter_ = 0;
  std::mt19937_64 generator_;
};

}  // namespace engine
