#pragma once

#include <string>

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
  // A settled opponent as the table shows it: the net waters in plain
  // decimal, " x " and the stake in riel, such as "-3 x 1,000៛".
  static std::string ResultText(int waters, int stake);
};

}  // namespace game
