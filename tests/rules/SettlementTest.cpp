/*
 * Checks the waters a player nets against one opponent, summed over the down and up groups and
 * changed by a boom on either side.
 */
#include <gtest/gtest.h>

#include "rules/Settlement.h"

namespace {

using T = rules::CardScoreType;
using rules::GroupScore;
using rules::SeatScore;

TEST(SettlementTest, NetWatersByTheFourBoomCases) {
  const GroupScore p_down{T::SAM, 5}, p_up{T::NUM_8, 1};
  const GroupScore o_down{T::KARE, 10}, o_up{T::NUM_3, 3};
  struct Case {
    bool player_boom, opponent_boom;
    int waters;
  };
  // A lone boom collects its own waters on both groups without comparing, so SAM earns 5 even
  // against KARE. Two booms cancel out and the groups are compared as usual.
  for (Case c : {Case{false, false, -10 + 1}, Case{true, false, 5 + 1}, Case{false, true, -(10 + 3)},
                 Case{true, true, -10 + 1}}) {
    const int w = rules::NetWaters({p_down, p_up, c.player_boom}, {o_down, o_up, c.opponent_boom});
    EXPECT_EQ(w, c.waters) << c.player_boom << c.opponent_boom;
  }
  const GroupScore same{T::NUM_5, 3};
  EXPECT_EQ(rules::NetWaters({same, same, false}, {same, same, false}), 0) << "equal types draw whatever the waters";
  EXPECT_EQ(rules::NetWaters({{T::NUM_2, 1}, {T::NUM_9, 3}, false}, {{T::NUM_1, 3}, {T::NUM_9, 1}, false}), 1);
}

}  // namespace
