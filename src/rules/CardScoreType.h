#pragma once

#include <cstdint>
#include <string_view>

namespace rules {

// The hand type of a group. Types compare by their number: the higher beats
// the lower, equal numbers draw.
enum class CardScoreType : std::int32_t {
  NUM_0 = 0,
  NUM_1,
  NUM_2,
  NUM_3,
  NUM_4,
  NUM_5,
  NUM_6,
  NUM_7,
  NUM_8,
  NUM_9,
  ONG3 = 10,  // face cards only
  SAM = 11,   // three cards of one value
  KARE = 12,  // four cards of one value; only an opponent's down group
  BOOM = 13,  // never given to a group
};

// NUM_<total> for a point total of 0 to 9; anything else throws
// std::out_of_range.
CardScoreType PointType(int total);
std::string_view ToString(CardScoreType type);

}  // namespace rules
