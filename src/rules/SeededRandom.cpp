#include "rules/SeededRandom.h"

#include <bit>
#include <stdexcept>

namespace rules {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  // Four successive outputs of a bijection are never all zero, the one
  // state xoshiro cannot leave.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t SeededRandom::Next() {
  std::uint64_t* s = state_;
  const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 45);
  return result;
}

std::uint64_t SeededRandom::Below(std::uint64_t n) {
  if (n == 0) throw std::invalid_argument("a draw needs at least one value to choose from");
  // 2^64 mod n: the values below it are the surplus of an uneven last round.
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    const std::uint64_t r = Next();
    if (r >= threshold) return r % n;
  }
}

int SeededRandom::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

}  // namespace rules
