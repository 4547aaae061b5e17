/*
 * Writes cards as short codes and reads them back, with a suit's number as its index into the
 * letters. Writing takes any card, while parsing accepts a single spelling for each valid one.
 */
#include "rules/CardCode.h"

namespace rules {
namespace {

constexpr std::string_view kSuitLetters = "PBTH";  // in the order of CARDTYPE
constexpr int kLowestValue = 1;
constexpr int kHighestValue = 13;

}  // namespace

std::string CardCode(const Card& card) {
  // A negative suit wraps to a huge index and so also ends up as '?'.
  const auto suit = static_cast<std::size_t>(card.cardType);
  return std::to_string(card.value) + (suit < kSuitLetters.size() ? kSuitLetters[suit] : '?');
}

std::string CardCodes(std::span<const Card> cards) {
  std::string out;
  for (const Card& card : cards) {
    if (!out.empty()) out += ' ';
    out += CardCode(card);
  }
  return out;
}

std::optional<Card> ParseCardCode(std::string_view code) {
  // One or two digits and a letter; this also keeps the value below 100, so it cannot overflow.
  if (code.size() < 2 || code.size() > 3) return std::nullopt;
  const std::size_t suit = kSuitLetters.find(code.back());
  if (suit == std::string_view::npos) return std::nullopt;
  int value = 0;
  for (const char c : code.substr(0, code.size() - 1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // "06P" would read as 6: one way to write a card.
  if (code.front() == '0' || value < kLowestValue || value > kHighestValue) return std::nullopt;
  return Card{static_cast<CARDTYPE>(suit), value};
}

std::optional<std::vector<Card>> ParseCardCodes(std::string_view codes) {
  std::vector<Card> cards;
  if (codes.empty()) return cards;
  for (std::size_t start = 0;;) {
    const std::size_t end = codes.find(' ', start);
    // For the last code end is npos, and the oversized length makes substr take the rest. A
    // doubled or trailing space yields an empty code, which is rejected.
    const std::optional<Card> card = ParseCardCode(codes.substr(start, end - start));
    if (!card) return std::nullopt;
    cards.push_back(*card);
    if (end == std::string_view::npos) return cards;
    start = end + 1;
  }
}

}  // namespace rules
