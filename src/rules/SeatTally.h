#pragma once

#include <array>
#include <cstdint>

#include "rules/CardScoreType.h"
#include "rules/GroupScore.h"

namespace rules {

// Many opponents' seats summed up as far as the settlement reads them: for
// booms and other seats apart, and for each group and hand type, how many
// seats have that type there and their waters in that group added up. The
// settlement compares group with group by type alone and pays the winner's
// own waters, so this is all it needs to settle a player's seat against every
// tallied seat at once (NetWatersSum) without the seats themselves.
template <class Count>
struct SeatTally {
  static constexpr int kTypes = static_cast<int>(CardScoreType::BOOM) + 1;
  enum Group { kDown = 0, kUp = 1 };

  // [boom][group][type]
  std::array<std::array<std::array<Count, kTypes>, 2>, 2> seats{};
  std::array<std::array<std::array<Count, kTypes>, 2>, 2> waters{};

  // `weight` more seats scored as `seat`.
  constexpr void Add(const SeatScore& seat, Count weight) {
    AddGroup(seat.boom, kDown, seat.down, weight);
    AddGroup(seat.boom, kUp, seat.up, weight);
  }

  // Every cell of `other`, `sign` times (+1 or -1).
  template <class Other>
  constexpr void Add(const SeatTally<Other>& other, int sign) {
    for (int b = 0; b < 2; ++b)
      for (int g = 0; g < 2; ++g)
        for (int t = 0; t < kTypes; ++t) {
          seats[b][g][t] += static_cast<Count>(sign * other.seats[b][g][t]);
          waters[b][g][t] += static_cast<Count>(sign * other.waters[b][g][t]);
        }
  }

  // The seats tallied, booms (true) or the others.
  constexpr Count SeatCount(bool boom) const {
    Count n = 0;
    for (Count c : seats[boom][kDown]) n += c;
    return n;
  }

  friend constexpr bool operator==(const SeatTally&, const SeatTally&) = default;

 private:
  constexpr void AddGroup(bool boom, int group, const GroupScore& score, Count weight) {
    const auto t = static_cast<std::size_t>(score.cardScoreType);
    seats[boom][group][t] += weight;
    waters[boom][group][t] += weight * score.waters;
  }
};

// The player's net waters summed over every tallied seat: the sum of
// NetWaters(player, seat), term by term. A boom of the player takes both its
// groups' waters from each seat without a boom; a seat's boom takes both of
// its own from a player without one; otherwise each group wins its own
// waters from the seats of a lower type there and pays theirs to the seats
// of a higher type.
std::int64_t NetWatersSum(const SeatScore& player, const SeatTally<std::int64_t>& seats);

}  // namespace rules
