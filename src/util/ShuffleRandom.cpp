#include "util/ShuffleRandom.h"

#include <stdexcept>

#include "util/PlatformServices.h"

ShuffleRandom ShuffleRandom::ForOneShuffle() { return ShuffleRandom(PlatformServices::Random().NextSeed()); }

std::size_t ShuffleRandom::operator()(std::size_t n) {
  if (n == 0) throw std::invalid_argument("a draw needs at least one value to choose from");
  const std::uint64_t bound = n;
  // Values below `threshold` would make the low results more likely than the
  // high ones; draw again instead.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = generator_();
    if (r >= threshold) return static_cast<std::size_t>(r % bound);
  }
}
