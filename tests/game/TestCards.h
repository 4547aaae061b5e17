#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/Cards.h"
#include "game/StandardDeck.h"

namespace testing_support {

// Cards made for one test. Each call makes new card objects, so two cards of
// equal suit and value are still two cards, as in a real deck.
class TestCards {
 public:
  const rules::Card* Make(int value, rules::CARDTYPE suit) {
    cards_.push_back(rules::Card{suit, value});
    return &cards_.back();
  }
  // Values with suits cycling PEN, BELL, TILES, HEART: mixed suits.
  game::Cards Mixed(std::initializer_list<int> values) {
    game::Cards out;
    int i = 0;
    for (int v : values) out.push_back(Make(v, static_cast<rules::CARDTYPE>(i++ % 4)));
    return out;
  }
  game::Cards Suited(std::initializer_list<int> values, rules::CARDTYPE suit = rules::CARDTYPE::HEART) {
    game::Cards out;
    for (int v : values) out.push_back(Make(v, suit));
    return out;
  }

 private:
  std::deque<rules::Card> cards_;  // stable addresses
};

// "3 13 6" for a list of cards, for readable failures.
inline std::string Values(const game::Cards& cards) {
  std::string out;
  for (const rules::Card* c : cards) out += (out.empty() ? "" : " ") + std::to_string(c->value);
  return out;
}

// The face picture a slot shows for `card`.
inline std::string Picture(const rules::Card* card) { return game::StandardDeck::SpriteName(card->cardType, card->value); }

}  // namespace testing_support
