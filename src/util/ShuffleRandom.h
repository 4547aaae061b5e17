#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

// The generator a shuffle makes for itself: seeded with an integer, it draws
// uniform integers from 0 to n - 1. The draw is our own rejection sampling on
// the 64-bit Mersenne Twister, whose output the C++ standard fixes, so a seed
// deals the same cards with every compiler and standard library.
class ShuffleRandom {
 public:
  explicit ShuffleRandom(std::uint64_t seed) : generator_(seed) {}

  // A generator for one shuffle. With a running engine the seed comes from
  // the engine's random source, so `--seed N` makes every deal of a run
  // reproducible; otherwise from a fine monotonic clock mixed with a counter,
  // so that two shuffles within one clock tick still differ.
  static ShuffleRandom ForOneShuffle();

  // A uniform integer in [0, n); n must be at least 1.
  std::size_t operator()(std::size_t n);

 private:
  std::mt19937_64 generator_;
};
