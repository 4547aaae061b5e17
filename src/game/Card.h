#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"

namespace game {

// The suit of a card. The rules never rank suits; they only ask whether the
// cards of a group share one.
enum class CARDTYPE : std::int32_t { PEN = 0, BELL = 1, TILES = 2, HEART = 3 };

std::string_view ToString(CARDTYPE suit);

// One playing card. Cards are made once with the table and never copied:
// every list in the game holds pointers to the same card objects, so "the
// same card" means the same object, never an equal suit and value.
struct Card {
  CARDTYPE cardType = CARDTYPE::PEN;
  // Below 10 a card counts its own value in a point total, 10 or more counts
  // nothing, above 10 is a face card.
  std::int32_t value = 0;
  engine::Sprite sprite;
};

using Cards = std::vector<const Card*>;

// The cards of `hand` that are not in `without`, by identity, in hand order.
Cards CardsWithout(const Cards& hand, const Cards& without);

}  // namespace game
