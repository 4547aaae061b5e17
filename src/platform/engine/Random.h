#pragma once

#include <cstdint>
#include <optional>

#include "rules/SeededRandom.h"

namespace engine {

// The engine's random source: the rules' seeded generator, seeded with the
// run's seed or, without one, from a fine monotonic clock. With a fixed seed
// every draw of a run, and every seed handed out by NextSeed, is the same on
// every machine.
class Random {
 public:
  explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

  // A uniform integer in [min, max_exclusive); min itself when the range is
  // empty.
  int Range(int min, int max_exclusive) { return generator_.Range(min, max_exclusive); }

  // A fresh seed for a generator of its own (a shuffle, a game's deal).
  std::uint64_t NextSeed() { return generator_.Next(); }

 private:
  rules::SeededRandom generator_;
};

}  // namespace engine
