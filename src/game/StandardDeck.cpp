/*
 * Builds the 52 cards (four suits of 13) in a fixed, unshuffled order, and makes a card's picture
 * name from its suit and value.
 */
#include "game/StandardDeck.h"

namespace game {

std::vector<rules::Card> StandardDeck::Make() {
  std::vector<rules::Card> cards;
  for (rules::CARDTYPE suit : kSuits)
    for (int value = kMinValue; value <= kMaxValue; ++value) cards.push_back({suit, value});
  return cards;
}

std::string StandardDeck::SpriteName(rules::CARDTYPE suit, int value, bool four_colour) {
  return "card_" + std::to_string(value) + "_" + std::string(rules::ToString(suit)) + (four_colour ? "_4c" : "");
}

}  // namespace game
