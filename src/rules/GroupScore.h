#pragma once

#include <cstdint>

#include "rules/CardScoreType.h"
#include "rules/Hand.h"

namespace rules {

// One scored group: its hand type and the waters it wins when it beats the
// other side's group.
struct GroupScore {
  CardScoreType cardScoreType = CardScoreType::NUM_0;
  std::int32_t waters = 0;

  friend constexpr bool operator==(const GroupScore&, const GroupScore&) = default;
};

// What a settlement reads of a seat: its two groups and whether it is a boom.
struct SeatScore {
  GroupScore down;
  GroupScore up;
  bool boom = false;

  friend constexpr bool operator==(const SeatScore&, const SeatScore&) = default;
};

// A seat's five cards split into its two groups and scored: the positions of
// the down group (the others are up) and the seat's score. A small value,
// cheap to copy, compare and settle.
struct Arrangement : SeatScore {
  Positions downPositions = 0;

  constexpr Positions upPositions() const { return Without(downPositions); }
  // The down group is not weaker than the up group.
  constexpr bool valid() const { return down.cardScoreType >= up.cardScoreType; }

  friend constexpr bool operator==(const Arrangement&, const Arrangement&) = default;
};

}  // namespace rules
