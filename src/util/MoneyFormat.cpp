/*
 * Builds money texts on top of FormatMoney, which gives an empty text for 0; the display functions
 * therefore handle 0 themselves before adding the sign.
 */
#include "util/MoneyFormat.h"

namespace util {

std::string FormatMoney(std::int64_t amount) {
  if (amount == 0) return "";
  // Unsigned, so that the smallest 64-bit value has a magnitude too.
  std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string reversed;
  // Digits come out lowest first, with a comma before every fourth: -2500 builds "005,2-", which
  // reads backwards as "-2,500".
  for (int digits = 0; magnitude > 0; ++digits, magnitude /= 10) {
    if (digits > 0 && digits % 3 == 0) reversed += ',';
    reversed += static_cast<char>('0' + magnitude % 10);
  }
  if (amount < 0) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}

std::string RielText(std::int64_t amount) { return FormatMoney(amount) + kRielSign; }

std::string MoneyDisplay(std::int64_t money) { return money <= 0 ? std::string("0") + kRielSign : RielText(money); }

std::string SignedRielText(std::int64_t amount) {
  if (amount == 0) return std::string("0") + kRielSign;
  // Only the plus is added here, since FormatMoney already writes the minus.
  return (amount > 0 ? "+" : "") + RielText(amount);
}

}  // namespace util
