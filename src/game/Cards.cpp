/*
 * Selects cards from the game's pointer lists and copies them into the value form the rules read.
 * A position means the same index in HandOf and CardsAt.
 */
#include "game/Cards.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

Cards CardsWithout(const Cards& hand, const Cards& without) {
  Cards out;
  for (const rules::Card* card : hand)
    if (std::find(without.begin(), without.end(), card) == without.end()) out.push_back(card);
  return out;
}

rules::Hand HandOf(const Cards& five) {
  if (five.size() != static_cast<std::size_t>(rules::kHandSize))
    throw std::invalid_argument("a hand is five cards, not " + std::to_string(five.size()));
  rules::Hand hand;
  for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = *five[i];
  return hand;
}

Cards CardsAt(const Cards& hand, rules::Positions positions) {
  Cards out;
  // Positions 0 and 3 give hand[0] and hand[3]; a position past the end of a short hand is
  // ignored.
  for (std::size_t i = 0; i < hand.size() && i < static_cast<std::size_t>(rules::kHandSize); ++i)
    if (rules::Holds(positions, static_cast<int>(i))) out.push_back(hand[i]);
  return out;
}

}  // namespace game
