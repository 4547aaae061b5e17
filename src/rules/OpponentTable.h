#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/Card.h"
#include "rules/Hand.h"
#include "rules/SeatTally.h"

namespace rules {

// A standard deck's 52 cards are numbered suit * 13 + value - 1.
inline constexpr int kDeckSize = 52;
inline constexpr int kUnseenCards = kDeckSize - kHandSize;
// Five of the 47 cards the player does not hold: C(47, 5).
inline constexpr std::int64_t kUnseenHands = 1'533'939;

// One opponent against a player's hand: the seats ArrangeOpponent makes of
// every five of the 47 cards the player does not see, dealt in each of their
// 120 orders, tallied for the settlement (Unseen). Built once, in well under
// a tenth of a second on a desktop core and under a megabyte; each hand
// after that takes some ten microseconds and allocates nothing.
//
// The sum over the hands that avoid the player's five cards is taken by
// inclusion and exclusion: the sum over all hands, less those holding one of
// the player's cards, plus those holding two, and so on. The sums over the
// hands holding a given one, two or three cards are kept, once for each way
// those cards can look when suits are renamed (the rules only ever ask
// whether suits are equal, never which suit a card has): 13 single cards, 169
// pairs and 1,755 triples. The few hands holding four or five of the
// player's cards are dealt out for each hand.
class OpponentTable {
 public:
  using Tally = SeatTally<std::int64_t>;
  class Builder;

  // Built at once.
  OpponentTable();

  // The tally over the kUnseenHands * 120 hands and orders; `player` must be
  // five different cards of a standard deck (values 1 to 13), else
  // std::invalid_argument.
  Tally Unseen(const Hand& player) const;

  // The table's size in memory.
  std::size_t bytes() const;

  // The card's number; std::invalid_argument for a card not of the deck.
  static int CardIndex(const Card& card);
  static Card CardAt(int index);
  // The hand's card numbers, ascending; std::invalid_argument unless they
  // are five different cards of the deck.
  static std::array<int, kHandSize> CardsOf(const Hand& hand);

  friend bool operator==(const OpponentTable&, const OpponentTable&) = default;

 private:
  using Stored = SeatTally<std::int32_t>;

  // Sets of k cards, told apart only up to a renaming of suits.
  struct Orbits {
    std::vector<std::uint16_t> of;               // by the set's colexicographic rank
    std::vector<std::array<int, 3>> representative;  // one set of each, ascending
    std::vector<Stored> tally;                   // the hands holding that set
    friend bool operator==(const Orbits&, const Orbits&) = default;
  };
  struct Unbuilt {};

  explicit OpponentTable(Unbuilt /*unused*/) {}

  const Stored& HoldingAll(const int* cards, int k) const;

  std::array<Orbits, 4> orbits_;  // [k] for k = 1 to 3
  Stored every_hand_{};
};

// An OpponentTable built a little at a time, for a thread that must go on
// with other things between the pieces (a page's only thread, between its
// frames): each Step does a piece of the work, well under a millisecond on a
// desktop core and a millisecond or two in a browser, some four hundred in
// all. The table is the same as the one built at once.
class OpponentTable::Builder {
 public:
  // How much a Step does: sets of cards whose orbit it finds, or triples
  // whose hands it deals out.
  struct Pieces {
    int sets = 1500;
    std::size_t triples = 8;
  };

  explicit Builder(Pieces pieces);
  Builder() : Builder(Pieces{}) {}

  // Does the next piece; true once the table is whole (and at every call
  // after).
  bool Step();
  // The table, once Step has said true; std::logic_error before, or once it
  // has been taken.
  std::shared_ptr<const OpponentTable> Take();

 private:
  friend class OpponentTable;
  enum class Phase { kOrbits, kTriples, kSums, kDone };

  void FindOrbits();
  void TallyTriples();
  void SumSmallerSets();

  Pieces pieces_;
  std::unique_ptr<OpponentTable> table_;
  Phase phase_ = Phase::kOrbits;
  std::array<std::array<int, 4>, 24> renamings_{};
  int k_ = 1;                            // the orbits being found
  std::array<int, 3> set_{};             // the next set of k_ cards
  int rank_ = 0;                         // its colexicographic rank
  std::vector<int> orbit_of_canonical_;  // for k_, by canonical rank
  std::size_t triple_ = 0;               // the next triple to tally
};

}  // namespace rules
