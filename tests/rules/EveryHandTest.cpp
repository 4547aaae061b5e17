#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rules/LegacySearch.h"
#include "rules/OpponentArrangement.h"
#include "rules/PlayerSplits.h"
#include "rules/RulesCards.h"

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

// Every hand of the deck is walked in the plain build (a few seconds). Under
// the sanitizers, which make it ten times slower, every 8th hand is, which
// still meets every kind of hand many times over.
constexpr int kHandStride = kSanitized ? 8 : 1;
// Of the hands walked, those whose 120 dealing orders are all tried too.
constexpr int kOrderStride = 997;

std::array<rules::Card, 52> Deck() {
  std::array<rules::Card, 52> deck;
  for (int i = 0; i < 52; ++i) deck[i] = {static_cast<rules::CARDTYPE>(i / 13), i % 13 + 1};
  return deck;
}

std::string Describe(const rules::Hand& hand) {
  std::string out;
  for (const rules::Card& c : hand) out += std::to_string(c.value) + std::string(rules::ToString(c.cardType)) + " ";
  return out;
}

legacy::Cards PointersTo(const rules::Hand& hand) {
  legacy::Cards out;
  for (const rules::Card& card : hand) out.push_back(&card);
  return out;
}

legacy::Cards At(const rules::Hand& hand, rules::Positions positions) {
  legacy::Cards out;
  for (int i = 0; i < rules::kHandSize; ++i)
    if (rules::Holds(positions, i)) out.push_back(&hand[static_cast<std::size_t>(i)]);
  return out;
}

// The opponents' arrangement gives the very groups the old seat gave.
::testing::AssertionResult SameArrangement(const rules::Hand& hand) {
  legacy::Seat seat;
  seat.playerCardList = PointersTo(hand);
  seat.Arrange();
  const rules::Arrangement a = rules::ArrangeOpponent(hand);
  if (At(hand, a.downPositions) != seat.downCards || At(hand, a.upPositions()) != seat.upCards ||
      a.down != seat.down || a.up != seat.up || a.boom != seat.IsBoom)
    return ::testing::AssertionFailure() << "opponent's groups differ for " << Describe(hand);
  return ::testing::AssertionSuccess();
}

// Each of the player's ten splits scores as the table scored it.
::testing::AssertionResult SameSplits(const rules::Hand& hand) {
  const rules::SplitTable splits = rules::PlayerSplits(hand);
  const legacy::Cards all = PointersTo(hand);
  for (int i = 0; i < rules::kSplitCount; ++i) {
    const legacy::Cards up = At(hand, rules::kUpPairs[i]);
    const legacy::Cards down = legacy::CardsWithout(all, up);
    const rules::GroupScore old_down = legacy::PlayerGroup(down);
    const rules::GroupScore old_up = legacy::PlayerGroup(up);
    const rules::Arrangement& s = splits[i];
    if (s.down != old_down || s.up != old_up || s.valid() != (old_down.cardScoreType >= old_up.cardScoreType) ||
        s.boom != legacy::IsBoomPair(old_down.cardScoreType, old_up.cardScoreType))
      return ::testing::AssertionFailure() << "split " << i << " differs for " << Describe(hand);
  }
  return ::testing::AssertionSuccess();
}

TEST(EveryHandTest, TheRulesAgreeWithTheOldSearchOnEveryHand) {
  const std::array<rules::Card, 52> deck = Deck();
  int walked = 0;
  int index = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e, ++index) {
            if (index % kHandStride != 0) continue;
            rules::Hand hand{deck[a], deck[b], deck[c], deck[d], deck[e]};
            ASSERT_TRUE(SameArrangement(hand));
            ASSERT_TRUE(SameSplits(hand));
            ++walked;
            if (index % kOrderStride != 0) continue;
            // The tie-breaks follow the dealing order: every order of this hand.
            std::sort(hand.begin(), hand.end(), [](const rules::Card& x, const rules::Card& y) {
              return std::pair(x.value, x.cardType) < std::pair(y.value, y.cardType);
            });
            do ASSERT_TRUE(SameArrangement(hand));
            while (std::next_permutation(hand.begin(), hand.end(), [](const rules::Card& x, const rules::Card& y) {
              return std::pair(x.value, x.cardType) < std::pair(y.value, y.cardType);
            }));
          }
  EXPECT_EQ(index, 2'598'960) << "the walk meets every five-card hand";
  EXPECT_EQ(walked, (2'598'960 + kHandStride - 1) / kHandStride);
}

}  // namespace
