#include "game/Settlement.h"

#include "game/HandRules.h"
#include "util/MoneyFormat.h"

namespace game {

int Settlement::NetWaters(const SeatHand& player, const SeatHand& opponent) {
  if (player.boom && !opponent.boom) return player.down.waters + player.up.waters;
  if (!player.boom && opponent.boom) return -(opponent.down.waters + opponent.up.waters);
  return HandRules::CompareGroups(player.down, opponent.down) + HandRules::CompareGroups(player.up, opponent.up);
}

std::string Settlement::ResultText(int waters, int stake) {
  return std::to_string(waters) + " x " + util::RielText(stake);
}

}  // namespace game
