#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"

namespace rules {

// A card written short, as a record of a game keeps it: its value 1 to 13
// and the first letter of its suit, P(EN), B(ELL), T(ILES) or H(EART), such
// as "13H" or "6P". Cards in a row are separated by one space.
std::string CardCode(const Card& card);
std::string CardCodes(std::span<const Card> cards);

// The card a code names; nothing for a value outside 1 to 13, another
// letter, or anything more or less.
std::optional<Card> ParseCardCode(std::string_view code);
// The cards of codes separated by single spaces; nothing when one of them is
// not a card's code. An empty text is no cards.
std::optional<std::vector<Card>> ParseCardCodes(std::string_view codes);

}  // namespace rules
