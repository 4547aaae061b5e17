#pragma once

#include "rules/GroupScore.h"
#include "rules/HandRules.h"

namespace rules {

// The player's net waters against one opponent: a boom on one side alone
// wins (or loses) both of its groups' waters at once; otherwise, and when
// both sides are booms, group is compared with group.
constexpr int NetWaters(const SeatScore& player, const SeatScore& opponent) {
  if (player.boom && !opponent.boom) return player.down.waters + player.up.waters;
  if (!player.boom && opponent.boom) return -(opponent.down.waters + opponent.up.waters);
  return HandRules::CompareGroups(player.down, opponent.down) + HandRules::CompareGroups(player.up, opponent.up);
}

}  // namespace rules
