#pragma once

#include <string>
#include <vector>

#include "game/Card.h"

namespace game {

// The deck the table is laid out with: one card of each value 1 (the ace) to
// 13 in each of the four suits, 11 to 13 being the face cards.
struct StandardDeck {
  static constexpr int kMinValue = 1;
  static constexpr int kMaxValue = 13;
  static constexpr CARDTYPE kSuits[] = {CARDTYPE::PEN, CARDTYPE::BELL, CARDTYPE::TILES, CARDTYPE::HEART};

  // Suit by suit, each from the ace up, every card with its face picture.
  static std::vector<Card> Make();
  // The face picture's name: card_<value>_<SUIT>, such as card_13_HEART.
  static std::string SpriteName(CARDTYPE suit, int value);
};

}  // namespace game
