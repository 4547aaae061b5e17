#pragma once

#include <cstdint>
#include <string_view>

namespace rules {

// The suit of a card. The rules never rank suits; they only ask whether the
// cards of a group share one.
enum class CARDTYPE : std::int32_t { PEN = 0, BELL = 1, TILES = 2, HEART = 3 };

std::string_view ToString(CARDTYPE suit);

// One playing card, as a value: the rules look at nothing else. Below 10 a
// card counts its own value in a point total, 10 or more counts nothing,
// above 10 is a face card.
struct Card {
  CARDTYPE cardType = CARDTYPE::PEN;
  std::int32_t value = 0;

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace rules
