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

}  // namespace
