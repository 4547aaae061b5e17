#pragma once

#include <vector>

#include "rules/Card.h"
#include "rules/Hand.h"

namespace game {

// The table's cards are made once and never copied: every list in the game
// holds pointers to the same card objects, so "the same card" means the same
// object, never an equal suit and value.
using Cards = std::vector<const rules::Card*>;

// The cards of `hand` that are not in `without`, by identity, in hand order.
Cards CardsWithout(const Cards& hand, const Cards& without);

// A seat's five dealt cards as the rules read them (values, in dealing
// order); `five` must hold five cards.
rules::Hand HandOf(const Cards& five);
// The cards of `hand` at these positions, in hand order.
Cards CardsAt(const Cards& hand, rules::Positions positions);

}  // namespace game
