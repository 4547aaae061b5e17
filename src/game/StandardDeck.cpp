#include "game/StandardDeck.h"

namespace game {

std::vector<Card> StandardDeck::Make() {
  std::vector<Card> cards;
  for (CARDTYPE suit : kSuits)
    for (int value = kMinValue; value <= kMaxValue; ++value)
      cards.push_back(Card{suit, value, engine::Sprite{SpriteName(suit, value)}});
  return cards;
}

std::string StandardDeck::SpriteName(CARDTYPE suit, int value) {
  return "card_" + std::to_string(value) + "_" + std::string(ToString(suit));
}

}  // namespace game
