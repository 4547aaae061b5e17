#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Card.h"

namespace store {

// One game as the store keeps it, in the rules' terms. The store writes and
// reads it whole; what its cards and numbers mean is the game's.
struct GameRecord {
  static constexpr int kOpponents = 3;

  // One seat's two groups.
  struct Groups {
    std::vector<rules::Card> down;
    std::vector<rules::Card> up;

    friend bool operator==(const Groups&, const Groups&) = default;
  };

  std::int64_t number = 0;        // the game's number in the store; 0 until it is first kept
  std::int64_t playedAt = 0;      // the deal, in seconds since 1970 (UTC)
  int stake = 0;                  // riel per water
  std::uint64_t seed = 0;         // the seed of the shuffle
  std::vector<rules::Card> deck;  // the deck's order before the shuffle
  std::vector<rules::Card> deal;  // the cards dealt, in dealing order
  Groups player;                  // as last settled
  bool playerBoom = false;
  std::array<Groups, kOpponents> opponents;
  // The player's net waters against each opponent, once it is opened.
  std::array<std::optional<int>, kOpponents> waters;
  // The riel each opponent's settlement moved, once it is settled: its
  // waters times the stake, less what the floor of 0 and the cap of the
  // money held back. A game kept before this was recorded reads its result.
  std::array<std::optional<std::int64_t>, kOpponents> moved;
  int moneyBefore = 0;  // before the game's first settlement
  int moneyAfter = 0;   // after its latest
  // The hint, once known: the best split's up pair, and the net waters the
  // split played and the best split could expect.
  std::vector<rules::Card> bestUp;
  std::optional<double> expectedChosen;
  std::optional<double> expectedBest;

  // The net waters over the opponents opened: three ints, exact in 64 bits.
  std::int64_t NetWaters() const;
  // What the waters are worth at the stake, or nothing when that is past the
  // range of 64 bits (a row no game could have made).
  std::optional<std::int64_t> Result() const;
  // The sum of `moved`, or nothing past the range of 64 bits.
  std::optional<std::int64_t> Moved() const;

  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// A game as a list shows it.
struct GameLine {
  std::int64_t number = 0;
  std::int64_t playedAt = 0;
  int stake = 0;
  std::int64_t result = 0;  // riel won (or lost, below 0): the net waters times the stake
  int moneyBefore = 0;
  int moneyAfter = 0;

  friend bool operator==(const GameLine&, const GameLine&) = default;
};

// What the games kept, and those folded away, add up to.
struct HistoryTotals {
  std::int64_t games = 0;
  // Settlements against one opponent each.
  std::int64_t won = 0;
  std::int64_t lost = 0;
  std::int64_t drawn = 0;
  std::int64_t net = 0;          // riel
  std::int64_t biggestWin = 0;   // the best game's result, or 0
  std::int64_t biggestLoss = 0;  // the worst game's result (below 0), or 0
  std::int64_t booms = 0;        // games in which the player made a boom
  std::int64_t hinted = 0;       // games whose hint is known
  std::int64_t bestChosen = 0;   // of those, games played with a best split

  // These totals and `other`'s together.
  HistoryTotals With(const HistoryTotals& other) const;

  friend bool operator==(const HistoryTotals&, const HistoryTotals&) = default;
};

}  // namespace store
