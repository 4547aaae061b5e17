#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/Hand.h"

namespace rules_test {

// "7P 7B 7T 4H 4P": values with suits P(EN), B(ELL), T(ILES), H(EART).
inline std::vector<rules::Card> Cards(const std::string& text) {
  std::vector<rules::Card> out;
  std::istringstream in(text);
  for (std::string card; in >> card;) {
    const char s = card.back();
    const rules::CARDTYPE suit = s == 'P'   ? rules::CARDTYPE::PEN
                                 : s == 'B' ? rules::CARDTYPE::BELL
                                 : s == 'T' ? rules::CARDTYPE::TILES
                                 : s == 'H' ? rules::CARDTYPE::HEART
                                            : throw std::invalid_argument("no suit in " + card);
    out.push_back({suit, std::stoi(card.substr(0, card.size() - 1))});
  }
  return out;
}

inline rules::Hand HandOf(const std::string& text) {
  const std::vector<rules::Card> cards = Cards(text);
  if (cards.size() != rules::kHandSize) throw std::invalid_argument("a hand is five cards: " + text);
  rules::Hand hand;
  for (int i = 0; i < rules::kHandSize; ++i) hand[i] = cards[static_cast<std::size_t>(i)];
  return hand;
}

// Values with suits cycling P, B, T, H: mixed suits unless said otherwise.
inline rules::Hand Mixed(std::initializer_list<int> values) {
  rules::Hand hand;
  int i = 0;
  for (int v : values) {
    hand[static_cast<std::size_t>(i)] = {static_cast<rules::CARDTYPE>(i % 4), v};
    ++i;
  }
  return hand;
}

// "0 2 3" for a set of hand positions.
inline std::string PositionsText(rules::Positions positions) {
  std::string out;
  for (int i = 0; i < rules::kHandSize; ++i)
    if (rules::Holds(positions, i)) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out;
}

// "3 13 6": the values at those positions, in dealing order.
inline std::string ValuesAt(const rules::Hand& hand, rules::Positions positions) {
  std::string out;
  for (int i = 0; i < rules::kHandSize; ++i)
    if (rules::Holds(positions, i)) out += (out.empty() ? "" : " ") + std::to_string(hand[static_cast<std::size_t>(i)].value);
  return out;
}

}  // namespace rules_test
