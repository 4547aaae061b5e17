#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"

#include "rules/HandRules.h"
#include "rules/OpponentArrangement.h"
#include "rules/OpponentTable.h"
#include "rules/PlayerSplits.h"
#include "rules/SeededRandom.h"
#include "rules/Shuffle.h"
#include "rules/SplitHint.h"

namespace {

using rules::Arrangement;
using rules::Card;
using rules::CardScoreType;
using rules::GroupScore;
using rules::Hand;
using rules::HandRules;
using rules::Positions;

// Dealt hands from shuffled decks, more than the branch predictor can learn.
const std::vector<Hand>& Hands() {
  static const std::vector<Hand> hands = [] {
    std::vector<Card> deck;
    for (int suit = 0; suit < 4; ++suit)
      for (int value = 1; value <= 13; ++value) deck.push_back({static_cast<rules::CARDTYPE>(suit), value});
    rules::SeededRandom random(2026);
    std::vector<Hand> out;
    while (out.size() < 8192) {
      rules::Shuffle(deck, random);
      for (std::size_t first = 0; first + 5 <= 50; first += 5)
        out.push_back({deck[first], deck[first + 1], deck[first + 2], deck[first + 3], deck[first + 4]});
    }
    out.resize(8192);
    return out;
  }();
  return hands;
}

// Runs `work` on hand after hand and reports the allocations it made per hand.
template <class Work>
void PerHand(benchmark::State& state, Work&& work) {
  const std::vector<Hand>& hands = Hands();
  std::size_t i = 0;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    work(hands[i]);
    i = (i + 1) & (hands.size() - 1);
  }
  state.counters["allocs_per_hand"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// --- the straightforward search, to measure the rules against ---------------

int Points(const Card& c) { return HandRules::PointValue(c); }

// A group of the hand by the positions in `set`: points and suit rule.
GroupScore PointsAndSuit(const Hand& hand, Positions set) {
  int sum = 0, first = -1;
  bool one_suit = true;
  for (int i = 0; i < 5; ++i) {
    if (!rules::Holds(set, i)) continue;
    sum += Points(hand[i]);
    if (first < 0) first = i;
    else one_suit = one_suit && hand[i].cardType == hand[first].cardType;
  }
  return {static_cast<CardScoreType>(sum % 10), one_suit ? 3 : 1};
}

// The opponents' arrangement the plain way: four of a kind first, then each
// of the ten three-card groups in lexicographic order, ranked three of one
// value, then face cards only, then points; the first of the best goes down.
Arrangement StraightforwardArrangement(const Hand& hand) {
  for (int i = 0; i < 5; ++i) {
    Positions same = 0;
    for (int j = 0; j < 5; ++j)
      if (hand[j].value == hand[i].value) same |= rules::At(j);
    if (rules::CountOf(same) == 4) {
      Arrangement a;
      a.downPositions = same;
      a.down = {CardScoreType::KARE, HandRules::kKareWaters};
      a.up = PointsAndSuit(hand, rules::Without(same));
      a.boom = true;
      return a;
    }
  }
  int best_rank = -1;
  Positions best = 0;
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (int c = b + 1; c < 5; ++c) {
        int rank;
        if (hand[a].value == hand[b].value && hand[a].value == hand[c].value)
          rank = static_cast<int>(CardScoreType::SAM);
        else if (HandRules::IsFace(hand[a]) && HandRules::IsFace(hand[b]) && HandRules::IsFace(hand[c]))
          rank = static_cast<int>(CardScoreType::ONG3);
        else
          rank = (Points(hand[a]) + Points(hand[b]) + Points(hand[c])) % 10;
        if (rank > best_rank) {
          best_rank = rank;
          best = rules::At(a) | rules::At(b) | rules::At(c);
        }
      }
  Arrangement a;
  a.downPositions = best;
  a.down = best_rank == static_cast<int>(CardScoreType::SAM)    ? GroupScore{CardScoreType::SAM, HandRules::kSamWaters}
           : best_rank == static_cast<int>(CardScoreType::ONG3) ? GroupScore{CardScoreType::ONG3, HandRules::kOng3Waters}
                                                                : PointsAndSuit(hand, best);
  a.up = PointsAndSuit(hand, rules::Without(best));
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

// A group of the player's seat by the positions in `set`.
GroupScore PlayerGroup(const Hand& hand, Positions set) {
  int count = 0, first = -1;
  bool faces = true, one_value = true;
  for (int i = 0; i < 5; ++i) {
    if (!rules::Holds(set, i)) continue;
    ++count;
    faces = faces && HandRules::IsFace(hand[i]);
    if (first < 0) first = i;
    else one_value = one_value && hand[i].value == hand[first].value;
  }
  if (count == 3 && one_value) return {CardScoreType::SAM, HandRules::kSamWaters};
  if (faces) return {CardScoreType::ONG3, HandRules::kOng3Waters};
  return PointsAndSuit(hand, set);
}

// One split of the player's hand the plain way: each group read by its
// positions.
Arrangement StraightforwardSplit(const Hand& hand, Positions up) {
  Arrangement a;
  a.downPositions = rules::Without(up);
  a.down = PlayerGroup(hand, a.downPositions);
  a.up = PlayerGroup(hand, up);
  a.boom = HandRules::IsBoomPair(a.down.cardScoreType, a.up.cardScoreType);
  return a;
}

// --- the benchmarks -----------------------------------------------------------

void BM_OpponentArrangement(benchmark::State& state) {
  PerHand(state, [](const Hand& hand) { benchmark::DoNotOptimize(rules::ArrangeOpponent(hand)); });
}
BENCHMARK(BM_OpponentArrangement);

void BM_OpponentArrangementStraightforward(benchmark::State& state) {
  for (const Hand& hand : Hands())
    if (!(StraightforwardArrangement(hand) == rules::ArrangeOpponent(hand))) {
      state.SkipWithError("the straightforward search and the rules disagree");
      return;
    }
  PerHand(state, [](const Hand& hand) { benchmark::DoNotOptimize(StraightforwardArrangement(hand)); });
}
BENCHMARK(BM_OpponentArrangementStraightforward);

// One split of the player's hand, the split changing from hand to hand.
void BM_PlayerSplit(benchmark::State& state) {
  int k = 0;
  PerHand(state, [&k](const Hand& hand) {
    benchmark::DoNotOptimize(rules::ScoreSplit(hand, rules::kUpPairs[k]));
    k = k == rules::kSplitCount - 1 ? 0 : k + 1;
  });
}
BENCHMARK(BM_PlayerSplit);

void BM_PlayerSplitStraightforward(benchmark::State& state) {
  int k = 0;
  PerHand(state, [&k](const Hand& hand) {
    benchmark::DoNotOptimize(StraightforwardSplit(hand, rules::kUpPairs[k]));
    k = k == rules::kSplitCount - 1 ? 0 : k + 1;
  });
}
BENCHMARK(BM_PlayerSplitStraightforward);

// All ten splits of a hand, as the hint scores them.
void BM_PlayerSplits(benchmark::State& state) {
  PerHand(state, [](const Hand& hand) { benchmark::DoNotOptimize(rules::PlayerSplits(hand)); });
}
BENCHMARK(BM_PlayerSplits);

void BM_PlayerSplitsStraightforward(benchmark::State& state) {
  for (const Hand& hand : Hands()) {
    const rules::SplitTable splits = rules::PlayerSplits(hand);
    for (int k = 0; k < rules::kSplitCount; ++k)
      if (!(StraightforwardSplit(hand, rules::kUpPairs[k]) == splits[k])) {
        state.SkipWithError("the straightforward scoring and the rules disagree");
        return;
      }
  }
  PerHand(state, [](const Hand& hand) {
    rules::SplitTable splits;
    for (int k = 0; k < rules::kSplitCount; ++k) splits[k] = StraightforwardSplit(hand, rules::kUpPairs[k]);
    benchmark::DoNotOptimize(splits);
  });
}
BENCHMARK(BM_PlayerSplitsStraightforward);

// The exact hint's one-time table, built from nothing.
void BM_OpponentTableBuild(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    rules::OpponentTable table;
    bytes = table.bytes();
    benchmark::DoNotOptimize(table);
  }
  state.counters["table_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OpponentTableBuild)->Unit(benchmark::kMillisecond);

// The same table built in pieces, as the page builds it between frames:
// the whole, and its longest piece (a page's budget is a few ms a turn).
void BM_OpponentTableBuildInPieces(benchmark::State& state) {
  double longest_ms = 0;
  int pieces = 0;
  for (auto _ : state) {
    rules::OpponentTable::Builder builder;
    pieces = 0;
    for (bool done = false; !done; ++pieces) {
      const auto start = std::chrono::steady_clock::now();
      done = builder.Step();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      longest_ms = std::max(longest_ms, took.count());
    }
    benchmark::DoNotOptimize(builder.Take());
  }
  state.counters["pieces"] = pieces;
  state.counters["longest_piece_ms"] = longest_ms;
}
BENCHMARK(BM_OpponentTableBuildInPieces)->Unit(benchmark::kMillisecond);

// The exact hint of a hand once the table is built: all ten splits with
// their expected waters, and the best valid one.
void BM_SplitHint(benchmark::State& state) {
  const rules::OpponentTable table;
  PerHand(state, [&table](const Hand& hand) { benchmark::DoNotOptimize(rules::ComputeSplitHint(table, hand)); });
}
BENCHMARK(BM_SplitHint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
