#pragma once

#include <cstddef>
#include <cstdint>

namespace rules {

// The program's one source of random integers. A standard library's
// distributions differ from one library to another, so a seed would deal
// other cards on a phone than on a desktop; this generator and its bounded
// draw are written out here and give the same numbers everywhere.
//
// The generator is xoshiro256** (Blackman and Vigna), its state filled from
// the 64-bit seed by SplitMix64, as its authors advise. A bounded draw
// rejects the few values that would make low results likelier than high
// ones, so every result in the range is equally likely.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed);

  // 64 random bits.
  std::uint64_t Next();
  // A uniform integer in [0, n); n must be at least 1 (std::invalid_argument).
  std::uint64_t Below(std::uint64_t n);
  // A uniform integer in [min, max_exclusive); min itself, with nothing
  // drawn, when the range is empty.
  int Range(int min, int max_exclusive);
  // The shuffle's draw: a uniform integer in [0, n).
  std::size_t operator()(std::size_t n) { return static_cast<std::size_t>(Below(n)); }

 private:
  std::uint64_t state_[4];
};

}  // namespace rules
