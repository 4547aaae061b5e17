#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "rules/OpponentArrangement.h"
#include "rules/PlayerSplits.h"
#include "rules/RulesCards.h"
#include "rules/Settlement.h"
#include "rules/SharedOpponentTable.h"
#include "rules/SplitHint.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The plainest sum there is: every hand of five unseen cards, dealt in each
// of its 120 orders, arranged by ArrangeOpponent and settled against each of
// the player's ten splits. 184 million arrangements a hand.
std::array<std::int64_t, rules::kSplitCount> DealtOneByOne(const rules::Hand& player) {
  const rules::SplitTable splits = rules::PlayerSplits(player);
  std::array<std::int64_t, rules::kSplitCount> sums{};
  rules_test::EveryUnseenHand(player, [&](const rules::Hand& cards) {
    std::array<int, rules::kHandSize> order = {0, 1, 2, 3, 4};
    do {
      rules::Hand dealt;
      for (int p = 0; p < rules::kHandSize; ++p) dealt[p] = cards[order[p]];
      const rules::Arrangement opponent = rules::ArrangeOpponent(dealt);
      for (int i = 0; i < rules::kSplitCount; ++i) sums[i] += rules::NetWaters(splits[i], opponent);
    } while (std::next_permutation(order.begin(), order.end()));
  });
  return sums;
}

class SplitHintReferenceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SplitHintReferenceTest, EverySplitMatchesDealingEveryHandInEveryOrder) {
  const rules::Hand hand = rules_test::HandOf(GetParam());
  const rules::SplitHint hint = rules::ComputeSplitHint(rules_test::SharedOpponentTable(), hand);
  // The walk is the plainest arithmetic: seconds of one core in the plain
  // build, minutes under the sanitizers, where it would check only the test's
  // own loops. There the hint is still computed for each hand above, and the
  // opponent's arrangement is walked over the deck by EveryHandTest.
  if (kSanitized) GTEST_SKIP() << "the sums are walked in the plain build";
  const auto sums = DealtOneByOne(hand);
  for (int i = 0; i < rules::kSplitCount; ++i)
    EXPECT_EQ(hint.splits[i].netWatersSum, sums[i]) << "up " << rules_test::PositionsText(rules::kUpPairs[i]);
  const rules::SplitTable splits = rules::PlayerSplits(hand);
  EXPECT_EQ(hint.best, rules::BestSplit(splits, [&](const rules::Arrangement& a) {
              return sums[static_cast<std::size_t>(&a - splits.data())];
            }));
}

INSTANTIATE_TEST_SUITE_P(Hands, SplitHintReferenceTest,
                         ::testing::Values("6P 7T 5P 4P 1P",
                                           // Three of a kind: SAM down, and three nines fewer to deal.
                                           "9P 9B 9T 2H 13P",
                                           // Four of a kind in hand; the deck deals every other four.
                                           "7P 7B 7T 7H 2B",
                                           // A boom: SAM down and ONG3 up.
                                           "12P 12B 12T 11H 13H"));

}  // namespace
