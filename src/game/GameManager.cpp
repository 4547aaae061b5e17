#include "game/GameManager.h"

#include "game/Player.h"

namespace game {

bool GameManager::IsCheckBoomPlayer(Player& seat) {
  if (HandRules::IsBoomPair(seat.PlayerDownData.cardScoreType, seat.PlayerUpData.cardScoreType)) seat.IsBoom = true;
  return seat.IsBoom;
}

}  // namespace game
