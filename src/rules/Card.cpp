/*
 * Gives a suit its enumerator's name, or UNKNOWN for a number outside the enum.
 */
#include "rules/Card.h"

namespace rules {

std::string_view ToString(CARDTYPE suit) {
  switch (suit) {
    case CARDTYPE::PEN: return "PEN";
    case CARDTYPE::BELL: return "BELL";
    case CARDTYPE::TILES: return "TILES";
    case CARDTYPE::HEART: return "HEART";
  }
  return "UNKNOWN";
}

}  // namespace rules
