#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/Card.h"

namespace rules {

// A seat's five cards, in the order in which they were dealt. The searches
// answer with hand positions, so that the table can take the very cards it
// dealt.
inline constexpr int kHandSize = 5;
using Hand = std::array<Card, kHandSize>;

// A set of hand positions: bit i stands for the card dealt i-th.
using Positions = std::uint8_t;
inline constexpr Positions kWholeHand = (1u << kHandSize) - 1;

constexpr Positions At(int position) { return static_cast<Positions>(1u << position); }
constexpr int CountOf(Positions positions) { return std::popcount(positions); }
constexpr bool Holds(Positions positions, int position) { return (positions >> position) & 1u; }
constexpr Positions Without(Positions positions) { return static_cast<Positions>(kWholeHand & ~positions); }

// The ten pairs of hand positions, in lexicographic order: (0 1), (0 2),
// (0 3), (0 4), (1 2), ..., (3 4). A pair left out of the hand is a group of
// three, and the pairs in reverse order leave out the groups of three in
// lexicographic order: (0 1 2) first, (2 3 4) last.
inline constexpr int kPairCount = 10;
struct PositionPair {
  int first, second;
  constexpr Positions positions() const { return At(first) | At(second); }
};
inline constexpr std::array<PositionPair, kPairCount> kPairs = {{
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4},
}};

}  // namespace rules
