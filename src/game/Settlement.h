#pragma once

#include <cstdint>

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
  // money + waters × stake, worked out in 64 bits and held to the range of a
  // 32-bit amount, so that a big win at a high stake cannot wrap around into
  // a loss.
  static std::int32_t MoneyAfter(std::int32_t money, std::int32_t waters, std::int32_t stake);
};

}  // namespace game
