/*
 * Compares the texts that show what a settlement comes to with exact strings, in tables of cases.
 * The waters, the stake and the product follow different sign rules, and those rules are what the
 * tables pin down.
 */
#include <gtest/gtest.h>

#include "game/Settlement.h"

namespace {

TEST(SettlementTest, TheResultReadsWatersTimesTheStake) {
  struct Case {
    int waters, stake;
    const char* text;
  };
  for (Case c : {Case{-3, 1000, "-3 x 1,000៛"}, Case{0, 100, "0 x 100៛"}, Case{4, 100, "4 x 100៛"},
                 Case{13, 10'000'000, "13 x 10,000,000៛"}})
    EXPECT_EQ(game::Settlement::ResultText(c.waters, c.stake), c.text);
}

TEST(SettlementTest, TheLabelAddsWhatTheResultComesTo) {
  struct Case {
    int waters, stake;
    const char* text;
  };
  // Only the product takes a plus sign, and only above zero: 4 x 100 gives +400, but 0 x 100 gives
  // a bare 0.
  for (Case c : {Case{-3, 1000, "-3 x 1,000៛ = -3,000៛"}, Case{0, 100, "0 x 100៛ = 0៛"},
                 Case{4, 100, "4 x 100៛ = +400៛"}, Case{13, 10'000'000, "13 x 10,000,000៛ = +130,000,000៛"},
                 Case{-13, 10'000'000, "-13 x 10,000,000៛ = -130,000,000៛"}})
    EXPECT_EQ(game::Settlement::LabelText(c.waters, c.stake), c.text);
}

TEST(SettlementTest, ExpectedWatersReadToTwoDecimalsWithTheirSign) {
  struct Case {
    double waters;
    const char* text;
  };
  // The sign follows the rounded value: -0.004 rounds to zero and loses its minus, while 0.005
  // rounds up and gains a plus.
  for (Case c : {Case{1.1479, "+1.15"}, Case{-0.4249, "-0.42"}, Case{0.0, "0.00"}, Case{-0.004, "0.00"},
                 Case{0.005, "+0.01"}, Case{-3.0, "-3.00"}, Case{12.5, "+12.50"}})
    EXPECT_EQ(game::Settlement::ExpectedText(c.waters), c.text) << c.waters;
  EXPECT_EQ(game::Settlement::ExpectedWatersText(-0.004), "0.00 ទឹក") << "read as waters, never as riel";
}

}  // namespace
