#include "platform/engine/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint64_t ClockTicks() {
  return static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Random::Random(std::optional<std::uint64_t> seed)
    : fixed_seed_(seed), generator_(SplitMix(seed ? *seed : ClockTicks())) {}

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  std::uniform_int_distribution<int> dist(min, max_exclusive - 1);
  return dist(generator_);
}

std::uint64_t Random::NextSeed() {
  const std::uint64_t n = ++counter_;
  if (fixed_seed_) return SplitMix(*fixed_seed_ ^ SplitMix(n));
  return SplitMix(ClockTicks() ^ SplitMix(n));
}

}  // namespace engine
