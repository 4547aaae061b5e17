/*
 * Checks digit grouping and the riel texts built on it. The functions differ mainly in how they
 * treat zero and negative amounts, so those rows matter most.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "util/MoneyFormat.h"

namespace {

TEST(MoneyFormatTest, GroupsDigitsByThreeWithoutLeadingZeros) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  // Zero gives no digits at all. The smallest 64-bit value has no positive counterpart in its
  // type, so code that simply negates the amount would overflow there.
  const Case cases[] = {
      {0, ""},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {4000, "4,000"},
      {80000, "80,000"},
      {800000, "800,000"},
      {1000000, "1,000,000"},
      {80000000, "80,000,000"},
      {2147483647, "2,147,483,647"},
      {-1, "-1"},
      {-2500, "-2,500"},
      {-999999, "-999,999"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(util::FormatMoney(c.amount), c.text) << c.amount;
}

// RielText passes on the empty text for zero, while MoneyDisplay raises anything below zero to 0
// and shows that digit.
TEST(MoneyFormatTest, DisplaysShowZeroRielForNothingOrLess) {
  EXPECT_EQ(util::RielText(800), "800៛");
  EXPECT_EQ(util::RielText(4000), "4,000៛");
  EXPECT_EQ(util::RielText(0), "៛") << "a bare amount of nothing has no digits";
  EXPECT_EQ(util::MoneyDisplay(0), "0៛");
  EXPECT_EQ(util::MoneyDisplay(-250), "0៛");
  EXPECT_EQ(util::MoneyDisplay(999), "999៛");
  EXPECT_EQ(util::MoneyDisplay(1000000), "1,000,000៛");
}

TEST(MoneyFormatTest, ASumWonOrLostCarriesItsSign) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  // Zero carries neither sign.
  for (Case c : {Case{300, "+300៛"}, Case{-1200, "-1,200៛"}, Case{0, "0៛"}, Case{130'000'000, "+130,000,000៛"},
                 Case{-1, "-1៛"}})
    EXPECT_EQ(util::SignedRielText(c.amount), c.text) << c.amount;
}

}  // namespace
