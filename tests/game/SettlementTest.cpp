#include <gtest/gtest.h>

#include "game/Settlement.h"

namespace {

using T = game::CardScoreType;

TEST(SettlementTest, NetWatersByTheFourBoomCases) {
  using game::PlayerData;
  const PlayerData p_down{T::SAM, 5, {}}, p_up{T::NUM_8, 1, {}};
  const PlayerData o_down{T::KARE, 10, {}}, o_up{T::NUM_3, 3, {}};
  struct Case {
    bool player_boom, opponent_boom;
    int waters;
  };
  for (Case c : {Case{false, false, -10 + 1}, Case{true, false, 5 + 1}, Case{false, true, -(10 + 3)},
                 Case{true, true, -10 + 1}}) {
    const int w = game::Settlement::NetWaters({p_down, p_up, c.player_boom}, {o_down, o_up, c.opponent_boom});
    EXPECT_EQ(w, c.waters) << c.player_boom << c.opponent_boom;
  }
  const PlayerData same{T::NUM_5, 3, {}};
  EXPECT_EQ(game::Settlement::NetWaters({same, same, false}, {same, same, false}), 0);
}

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
