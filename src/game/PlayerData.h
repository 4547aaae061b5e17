#pragma once

#include <cstdint>

#include "game/Card.h"
#include "game/CardScoreType.h"

namespace game {

// One scored group of a seat: its hand type, the waters it wins when it beats
// the other side's group, and its cards.
struct PlayerData {
  CardScoreType cardScoreType = CardScoreType::NUM_0;
  std::int32_t waters = 0;
  Cards cardList;
};

}  // namespace game
