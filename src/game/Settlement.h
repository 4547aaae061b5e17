#pragma once

#include "game/PlayerData.h"

namespace game {

// One seat's two scored groups and whether it is a boom, as the settlement
// reads them at the moment an opponent is opened.
struct SeatHand {
  const PlayerData& down;
  const PlayerData& up;
  bool boom;
};

// Settling the player against one opponent.
class Settlement {
 public:
  // The player's net waters: a boom on one side alone wins (or loses) both of
  // its groups' waters at once; otherwise, and when both sides are booms,
  // group is compared with group.
  static int NetWaters(const SeatHand& player, const SeatHand& opponent);
};

}  // namespace game
