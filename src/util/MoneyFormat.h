#pragma once

#include <cstdint>
#include <string>

// Money texts, the same on every screen.
namespace util {

inline constexpr const char* kRielSign = "៛";

// An amount with its digits grouped by three with ",", no leading zeros, a
// leading "-" when negative and nothing at all for 0 (the "###,###,###"
// pattern): 1000000 reads "1,000,000", -2500 reads "-2,500".
std::string FormatMoney(std::int64_t amount);

// The amount and the riel sign: 4000 reads "4,000៛". A message that names a
// sum, or a stake, uses this.
std::string RielText(std::int64_t amount);

// A money display (the player's money on the menu and at the table): like
// RielText, but 0 or less reads "0៛" rather than a bare sign.
std::string MoneyDisplay(std::int64_t money);

// A sum won or lost: a leading "+" when won, "-" when lost, and "0៛" for
// nothing: 300 reads "+300៛", -1200 reads "-1,200៛".
std::string SignedRielText(std::int64_t amount);

}  // namespace util
