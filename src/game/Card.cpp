/*
 * Gives suits printable names and subtracts one card list from another.
 */
#include "game/Card.h"

#include <algorithm>

namespace game {

std::string_view ToString(CARDTYPE suit) {
  switch (suit) {
    case CARDTYPE::PEN: return "PEN";
    case CARDTYPE::BELL: return "BELL";
    case CARDTYPE::TILES: return "TILES";
    case CARDTYPE::HEART: return "HEART";
  }
  return "UNKNOWN";
}

// One entry in `without` drops every occurrence of that pointer; entries absent from `hand` change
// nothing.
Cards CardsWithout(const Cards& hand, const Cards& without) {
  Cards out;
  for (const Card* card : hand)
    if (std::find(without.begin(), without.end(), card) == without.end()) out.push_back(card);
  return out;
}

}  // namespace game
