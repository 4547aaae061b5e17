#include "platform/engine/StdCompat.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The stand-ins give what the standard library gives, for the values the
// game writes (levels, expected waters, riel) and the awkward ones.
const std::vector<double> kValues = {0.0,     -0.0,   1.0,     -1.0,   0.1,    1.0 / 3.0,  2.0 / 3.0,   9.35411069149425,
                                     100.0,   1e15,   1e16,    1e-7,   123456789012345678.0, 5e-324,
                                     std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                     -1148.0, 0.30000000000000004};

std::string Shortest(double value, bool standin) {
  char text[64];
  const auto result = standin ? compat::standin::to_chars(text, text + sizeof text, value)
                              : std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the text's end comes from result.ptr.
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

// Precision counts significant digits here, and trailing zeros are dropped: 100.0 gives "100" at 6
// but "1e+02" at 1.
std::string General(double value, int precision, bool standin) {
  char text[64];
  const auto result = standin
                          ? compat::standin::to_chars(text, text + sizeof text, value, std::chars_format::general, precision)
                          : std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

TEST(StdCompatTest, ShortestTextMatchesTheStandardLibrary) {
  for (const double value : kValues) {
    const std::string ours = Shortest(value, true);
    SCOPED_TRACE(ours);
    EXPECT_EQ(ours, Shortest(value, false));
    // The text must read back as exactly the same double. Since -0.0 equals 0.0, only the text
    // comparison above guards the sign of zero.
    EXPECT_EQ(std::strtod(ours.c_str(), nullptr), value);
  }
}

TEST(StdCompatTest, GeneralFormatMatchesTheStandardLibrary) {
  for (const double value : kValues)
    for (const int precision : {1, 6, 15, 17}) {
      SCOPED_TRACE(std::to_string(value) + " at " + std::to_string(precision));
      EXPECT_EQ(General(value, precision, true), General(value, precision, false));
    }
}

TEST(StdCompatTest, TooSmallABufferIsAnError) {
  char text[4];
  // Fifteen digits of a third need 17 characters with the leading "0.", against room for 4. On
  // failure ptr is the buffer's end, so it doesn't mark usable text.
  const auto result = compat::standin::to_chars(text, text + sizeof text, 1.0 / 3.0, std::chars_format::general, 15);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, text + sizeof text);
}

TEST(StdCompatTest, FindAnyOfAndAllOfOverRanges) {
  const std::array<int, 4> cards = {7, 3, 9, 3};
  // 3 stands at indexes 1 and 3, and the first one must be found.
  EXPECT_EQ(compat::standin::find(cards, 3), cards.begin() + 1);
  EXPECT_EQ(compat::standin::find(cards, 5), cards.end());
  EXPECT_TRUE(compat::standin::any_of(cards, [](int c) { return c > 8; }));
  EXPECT_FALSE(compat::standin::any_of(cards, [](int c) { return c > 9; }));
  // With no elements the predicate is never called: any_of is false even for one that accepts
  // everything, and all_of below is true even for one that rejects everything.
  EXPECT_FALSE(compat::standin::any_of(std::vector<int>{}, [](int) { return true; }));
  EXPECT_TRUE(compat::standin::all_of(cards, [](int c) { return c > 2; }));
  EXPECT_FALSE(compat::standin::all_of(cards, [](int c) { return c > 3; }));
  EXPECT_TRUE(compat::standin::all_of(std::vector<int>{}, [](int) { return false; }));
}

}  // namespace
