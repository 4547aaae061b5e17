#include "game/Settlement.h"

#include <algorithm>
#include <limits>

#include "game/HandRules.h"

namespace game {

int Settlement::NetWaters(const SeatHand& player, const SeatHand& opponent) {
  if (player.boom && !opponent.boom) return player.down.waters + player.up.waters;
  if (!player.boom && opponent.boom) return -(opponent.down.waters + opponent.up.waters);
  return HandRules::CompareGroups(player.down, opponent.down) + HandRules::CompareGroups(player.up, opponent.up);
}

std::int32_t Settlement::MoneyAfter(std::int32_t money, std::int32_t waters, std::int32_t stake) {
  const std::int64_t sum = std::int64_t{money} + std::int64_t{waters} * std::int64_t{stake};
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(sum, lo, hi));
}

}  // namespace game
