/*
 * Checks that opponents' seats can be gathered into a weighted tally and settled against a player
 * in one sum, with the same result as settling them one at a time through NetWaters. Tallies can
 * also be added to one another with a factor, and a negative factor takes them out again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/SeatTally.h"
#include "rules/Settlement.h"

namespace {

using rules::GroupScore;
using rules::SeatScore;
using Tally = rules::SeatTally<std::int64_t>;
using T = rules::CardScoreType;

// Seats of every pair of types from NUM_0 to `top`, each group with waters
// that depend on the pair so that a swapped group shows, with and without a
// boom.
std::vector<SeatScore> Seats(T top) {
  // For NUM_1 down and NUM_0 up, the down group gets kWaters[1] = 3 and the up group kWaters[(3 +
  // 0 + 1) % 4] = 1.
  static constexpr int kWaters[] = {1, 3, 5, 10};
  std::vector<SeatScore> out;
  for (int d = 0; d <= static_cast<int>(top); ++d)
    for (int u = 0; u <= static_cast<int>(top); ++u)
      for (bool boom : {false, true})
        out.push_back({{T(d), kWaters[(d + u) % 4]}, {T(u), kWaters[(d * 3 + u + 1) % 4]}, boom});
  return out;
}

TEST(SeatTallyTest, TheSumOverTalliedSeatsIsTheSumOfTheirNetWaters) {
  const std::vector<SeatScore> players = Seats(T::SAM);
  // Only opponents reach KARE: a player's four of a kind is split, leaving at most SAM down.
  const std::vector<SeatScore> opponents = Seats(T::KARE);
  Tally all;
  // Unequal weights make a seat counted under the wrong entry show in the total.
  for (std::size_t i = 0; i < opponents.size(); ++i) all.Add(opponents[i], static_cast<std::int64_t>(i + 1));
  for (const SeatScore& p : players) {
    std::int64_t weighted = 0;
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      const SeatScore& o = opponents[i];
      // A tally of one seat names the exact pair that disagrees, which the weighted total cannot.
      Tally one;
      one.Add(o, 1);
      const int w = rules::NetWaters(p, o);
      ASSERT_EQ(rules::NetWatersSum(p, one), w)
          << "player " << int(p.down.cardScoreType) << "/" << int(p.up.cardScoreType) << " boom " << p.boom
          << " against " << int(o.down.cardScoreType) << "/" << int(o.up.cardScoreType) << " boom " << o.boom;
      weighted += w * static_cast<std::int64_t>(i + 1);
    }
    EXPECT_EQ(rules::NetWatersSum(p, all), weighted);
  }
}

TEST(SeatTallyTest, TalliesAddAndTakeAway) {
  const SeatScore a{{T::NUM_9, 3}, {T::NUM_2, 1}, false};
  const SeatScore b{{T::KARE, 10}, {T::NUM_4, 3}, true};
  rules::SeatTally<std::int32_t> small;
  small.Add(a, 2);
  small.Add(b, 1);
  Tally t;
  t.Add(small, 3);
  EXPECT_EQ(t.SeatCount(false), 6);
  EXPECT_EQ(t.SeatCount(true), 3);
  // Waters are stored multiplied by the number of seats: 10 * 1 * 3 = 30.
  EXPECT_EQ(t.waters[true][Tally::kDown][static_cast<int>(T::KARE)], 30);
  t.Add(small, -3);
  EXPECT_EQ(t, Tally{});
}

}  // namespace
