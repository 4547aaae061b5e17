#pragma once

#include <string>
#include <vector>

#include "rules/Card.h"

namespace game {

// The deck the table is laid out with: one card of each value 1 (the ace) to
// 13 in each of the four suits, 11 to 13 being the face cards.
struct StandardDeck {
  static constexpr int kMinValue = 1;
  static constexpr int kMaxValue = 13;
  static constexpr rules::CARDTYPE kSuits[] = {rules::CARDTYPE::PEN, rules::CARDTYPE::BELL, rules::CARDTYPE::TILES,
                                               rules::CARDTYPE::HEART};

  // Suit by suit, each from the ace up.
  static std::vector<rules::Card> Make();
  // A card's face picture, by name: card_<value>_<SUIT>, such as card_13_HEART;
  // in the four-colour deck card_<value>_<SUIT>_4c.
  static std::string SpriteName(rules::CARDTYPE suit, int value, bool four_colour = false);
};

}  // namespace game
