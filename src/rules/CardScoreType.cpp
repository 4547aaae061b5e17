/*
 * Turns point totals into hand types and hand types into names; both rely on the enum running from
 * 0 without gaps, as the number is cast or used as an index directly.
 */
#include "rules/CardScoreType.h"

#include <array>
#include <stdexcept>
#include <string>

namespace rules {

CardScoreType PointType(int total) {
  if (total < 0 || total > 9) throw std::out_of_range("a point total is 0 to 9, not " + std::to_string(total));
  return static_cast<CardScoreType>(total);
}

std::string_view ToString(CardScoreType type) {
  static constexpr std::array<std::string_view, 14> names = {
      "NUM_0", "NUM_1", "NUM_2", "NUM_3", "NUM_4", "NUM_5", "NUM_6",
      "NUM_7", "NUM_8", "NUM_9", "ONG3",  "SAM",   "KARE",  "BOOM"};
  const auto i = static_cast<std::size_t>(type);
  return i < names.size() ? names[i] : "UNKNOWN";
}

}  // namespace rules
