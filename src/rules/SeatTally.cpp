/*
 * Settles one player's seat against a whole tally of seats, working on sums per hand type instead
 * of on single seats. NetWatersSum picks the side of the boom line to compare by groups and
 * settles the other at a flat rate.
 */
#include "rules/SeatTally.h"

namespace rules {
namespace {

using Tally = SeatTally<std::int64_t>;

// One of the player's groups against that group of the seats on one side of
// the boom line.
std::int64_t GroupSum(const GroupScore& player, const Tally& seats, bool boom, int group) {
  const int type = static_cast<int>(player.cardScoreType);
  std::int64_t beaten = 0;
  std::int64_t lost = 0;
  for (int t = 0; t < Tally::kTypes; ++t) {
    // Equal types pass neither test, so a tie moves no waters. Two seats beaten with 3 waters and
    // one lost to 5 give 2 * 3 - 5 = 1.
    if (t < type) beaten += seats.seats[boom][group][t];
    if (t > type) lost += seats.waters[boom][group][t];
  }
  return beaten * player.waters - lost;
}

std::int64_t BothGroups(const SeatScore& player, const Tally& seats, bool boom) {
  return GroupSum(player.down, seats, boom, Tally::kDown) + GroupSum(player.up, seats, boom, Tally::kUp);
}

std::int64_t WatersOf(const Tally& seats, bool boom) {
  std::int64_t sum = 0;
  for (int g = 0; g < 2; ++g)
    for (std::int64_t w : seats.waters[boom][g]) sum += w;
  return sum;
}

}  // namespace

std::int64_t NetWatersSum(const SeatScore& player, const Tally& seats) {
  if (player.boom) return seats.SeatCount(false) * (player.down.waters + player.up.waters) + BothGroups(player, seats, true);
  return BothGroups(player, seats, false) - WatersOf(seats, true);
}

}  // namespace rules
