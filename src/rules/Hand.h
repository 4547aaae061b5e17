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

}  // namespace rules
