#pragma once

#include <cstdint>

namespace game {

// The settled result of the player against one opponent.
struct GameOverData {
  std::int32_t water = 0;          // net waters; negative when the player lost
  std::int32_t moneyPerWater = 0;  // the stake at the moment of settlement
};

}  // namespace game
