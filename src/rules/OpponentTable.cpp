#include "rules/OpponentTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/DealingOrders.h"

namespace rules {
namespace {

constexpr int kSuits = 4;
constexpr int kValues = 13;

using Binomials = std::array<std::array<int, kHandSize + 1>, kDeckSize + 1>;

constexpr Binomials MakeBinomials() {
  Binomials c{};
  for (int n = 0; n <= kDeckSize; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= kHandSize && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
  }
  return c;
}
constexpr Binomials kChoose = MakeBinomials();
static_assert(kChoose[kUnseenCards][kHandSize] == kUnseenHands);

// The rank of an ascending set of k cards among all k-card sets.
int ColexRank(const int* cards, int k) {
  int rank = 0;
  for (int i = 0; i < k; ++i) rank += kChoose[cards[i]][i + 1];
  return rank;
}

using SuitRenaming = std::array<int, kSuits>;

std::array<SuitRenaming, 24> SuitRenamings() {
  std::array<SuitRenaming, 24> all{};
  SuitRenaming p = {0, 1, 2, 3};
  int i = 0;
  do all[i++] = p;
  while (std::next_permutation(p.begin(), p.end()));
  return all;
}

int Renamed(const SuitRenaming& r, int card) { return r[card / kValues] * kValues + card % kValues; }

// The same rank for every set that a renaming of suits turns into another.
int CanonicalRank(const int* cards, int k, const std::array<SuitRenaming, 24>& renamings) {
  int best = std::numeric_limits<int>::max();
  for (const SuitRenaming& r : renamings) {
    std::array<int, 3> renamed{};
    for (int i = 0; i < k; ++i) {
      // Kept ascending as it is filled.
      int at = i;
      const int card = Renamed(r, cards[i]);
      for (; at > 0 && renamed[at - 1] > card; --at) renamed[at] = renamed[at - 1];
      renamed[at] = card;
    }
    best = std::min(best, ColexRank(renamed.data(), k));
  }
  return best;
}

// The ascending k-card set (k up to 3) after `cards` in colexicographic
// order, so that the sets from {0, 1, 2} on come in the order of their
// ranks; false after the last.
bool NextSet(std::array<int, 3>& cards, int k) {
  int i = 0;
  while (i < k && cards[i] + 1 == (i + 1 < k ? cards[i + 1] : kDeckSize)) ++i;
  if (i == k) return false;
  ++cards[i];
  for (int j = 0; j < i; ++j) cards[j] = j;
  return true;
}

template <class Count>
void AddDealt(SeatTally<Count>& tally, const std::array<int, kHandSize>& cards, int times) {
  Hand hand;
  for (int i = 0; i < kHandSize; ++i) hand[i] = OpponentTable::CardAt(cards[i]);
  const DealtSeats dealt = EveryDealingOrder(hand);
  for (int i = 0; i < dealt.count; ++i) tally.Add(dealt.shares[i].seat, Count(times * dealt.shares[i].orders));
}

// `sum` divided by `by`, which must leave nothing: each hand was counted
// `by` times.
template <class Stored>
Stored Divided(const SeatTally<std::int64_t>& sum, int by) {
  Stored out;
  auto divide = [by](std::int64_t value) {
    if (value % by != 0 || value / by > std::numeric_limits<std::int32_t>::max())
      throw std::logic_error("the opponent table's sums do not divide evenly");
    return static_cast<std::int32_t>(value / by);
  };
  for (int b = 0; b < 2; ++b)
    for (int g = 0; g < 2; ++g)
      for (int t = 0; t < SeatTally<std::int64_t>::kTypes; ++t) {
        out.seats[b][g][t] = divide(sum.seats[b][g][t]);
        out.waters[b][g][t] = divide(sum.waters[b][g][t]);
      }
  return out;
}

// `cards` with one more card, ascending; false when it is already there.
bool WithCard(const int* cards, int k, int card, int* out) {
  int n = 0;
  bool placed = false;
  for (int i = 0; i < k; ++i) {
    if (cards[i] == card) return false;
    if (!placed && card < cards[i]) {
      out[n++] = card;
      placed = true;
    }
    out[n++] = cards[i];
  }
  if (!placed) out[n] = card;
  return true;
}


// The hands holding `triple` (ascending), summed into `tally`. The renamings
// of suits that leave the triple as it is turn its hands into one another
// (a triple of one suit leaves the other three suits free), so of the pairs
// of cards that complete it, one of each such family is dealt, counted for
// the whole family.
template <class Stored>
void TallyHoldingTriple(const std::array<int, 3>& triple, const std::array<SuitRenaming, 24>& renamings, Stored& tally) {
  std::array<SuitRenaming, 24> keeping{};
  int keep = 0;
  for (const SuitRenaming& r : renamings) {
    std::array<int, 3> renamed = {Renamed(r, triple[0]), Renamed(r, triple[1]), Renamed(r, triple[2])};
    std::sort(renamed.begin(), renamed.end());
    if (renamed == triple) keeping[keep++] = r;
  }
  auto in_triple = [&](int c) { return c == triple[0] || c == triple[1] || c == triple[2]; };
  for (int d = 0; d < kDeckSize; ++d)
    for (int e = d + 1; e < kDeckSize; ++e) {
      if (in_triple(d) || in_triple(e)) continue;
      // Dealt when no renaming makes a pair that comes first; counted once
      // for each different pair the renamings make of it.
      int same = 0;
      bool first = true;
      for (int k = 0; k < keep && first; ++k) {
        int a = Renamed(keeping[k], d), b = Renamed(keeping[k], e);
        if (a > b) std::swap(a, b);
        first = std::pair(b, a) >= std::pair(e, d);
        same += a == d && b == e;
      }
      if (first) AddDealt(tally, {triple[0], triple[1], triple[2], d, e}, keep / same);
    }
}

}  // namespace

int OpponentTable::CardIndex(const Card& card) {
  const int suit = static_cast<int>(card.cardType);
  if (suit < 0 || suit >= kSuits || card.value < 1 || card.value > kValues)
    throw std::invalid_argument("not a card of the deck: value " + std::to_string(card.value) + ", suit " +
                                std::to_string(suit));
  return suit * kValues + card.value - 1;
}

Card OpponentTable::CardAt(int index) { return {static_cast<CARDTYPE>(index / kValues), index % kValues + 1}; }

OpponentTable::OpponentTable() : OpponentTable(Unbuilt{}) {
  Builder builder;
  while (!builder.Step()) {
  }
  *this = std::move(*builder.table_);
}

OpponentTable::Builder::Builder(Pieces pieces)
    : pieces_(pieces), table_(new OpponentTable(Unbuilt{})), renamings_(SuitRenamings()) {
  if (pieces_.sets < 1 || pieces_.triples < 1) throw std::invalid_argument("a piece of the opponent table does some work");
}

bool OpponentTable::Builder::Step() {
  switch (phase_) {
    case Phase::kOrbits:
      FindOrbits();
      break;
    case Phase::kTriples:
      TallyTriples();
      break;
    case Phase::kSums:
      SumSmallerSets();
      break;
    case Phase::kDone:
      break;
  }
  return phase_ == Phase::kDone;
}

std::shared_ptr<const OpponentTable> OpponentTable::Builder::Take() {
  if (phase_ != Phase::kDone || !table_) throw std::logic_error("the opponent table is not built");
  return std::move(table_);
}

// The sets of k_ cards, a stretch of them at a time, each given the orbit
// of its canonical rank.
void OpponentTable::Builder::FindOrbits() {
  Orbits& o = table_->orbits_[static_cast<std::size_t>(k_)];
  if (rank_ == 0) {
    o.of.resize(static_cast<std::size_t>(kChoose[kDeckSize][k_]));
    orbit_of_canonical_.assign(o.of.size(), -1);
    set_ = {0, 1, 2};
  }
  bool more = true;
  for (int n = 0; more && n < pieces_.sets; ++n) {
    const int* cards = set_.data();
    int& orbit = orbit_of_canonical_[static_cast<std::size_t>(CanonicalRank(cards, k_, renamings_))];
    if (orbit < 0) {
      orbit = static_cast<int>(o.representative.size());
      o.representative.push_back({cards[0], k_ > 1 ? cards[1] : 0, k_ > 2 ? cards[2] : 0});
    }
    o.of[static_cast<std::size_t>(rank_++)] = static_cast<std::uint16_t>(orbit);
    more = NextSet(set_, k_);
  }
  if (more) return;
  o.tally.resize(o.representative.size());
  rank_ = 0;
  if (++k_ > 3) {
    orbit_of_canonical_ = {};
    phase_ = Phase::kTriples;
  }
}

// The hands holding three given cards are dealt out, a few triples at a
// time.
void OpponentTable::Builder::TallyTriples() {
  Orbits& triples = table_->orbits_[3];
  for (std::size_t n = 0; n < pieces_.triples && triple_ < triples.representative.size(); ++n, ++triple_)
    TallyHoldingTriple(triples.representative[triple_], renamings_, triples.tally[triple_]);
  if (triple_ == triples.representative.size()) phase_ = Phase::kSums;
}

// Each smaller set's sum is the sum over its sets with one card more, each
// hand being met once for every card it holds besides the set: little work
// next to the triples', done in one piece.
void OpponentTable::Builder::SumSmallerSets() {
  OpponentTable& t = *table_;
  for (int k = 2; k >= 0; --k) {
    const int held = kHandSize - k;  // the cards a hand holds besides the set
    auto sum_for = [&](const int* cards) {
      SeatTally<std::int64_t> sum;
      std::array<int, 3> more{};
      for (int c = 0; c < kDeckSize; ++c)
        if (WithCard(cards, k, c, more.data())) sum.Add(t.HoldingAll(more.data(), k + 1), 1);
      return sum;
    };
    if (k == 0) {
      t.every_hand_ = Divided<Stored>(sum_for(nullptr), held);
      break;
    }
    for (std::size_t i = 0; i < t.orbits_[k].representative.size(); ++i)
      t.orbits_[k].tally[i] = Divided<Stored>(sum_for(t.orbits_[k].representative[i].data()), held);
  }
  phase_ = Phase::kDone;
}

const OpponentTable::Stored& OpponentTable::HoldingAll(const int* cards, int k) const {
  const Orbits& o = orbits_[static_cast<std::size_t>(k)];
  return o.tally[o.of[static_cast<std::size_t>(ColexRank(cards, k))]];
}

std::array<int, kHandSize> OpponentTable::CardsOf(const Hand& hand) {
  std::array<int, kHandSize> cards{};
  for (int i = 0; i < kHandSize; ++i) cards[i] = CardIndex(hand[i]);
  std::sort(cards.begin(), cards.end());
  if (std::adjacent_find(cards.begin(), cards.end()) != cards.end())
    throw std::invalid_argument("a hand holds five different cards");
  return cards;
}

OpponentTable::Tally OpponentTable::Unseen(const Hand& player) const {
  const std::array<int, kHandSize> held = CardsOf(player);

  // Signs alternate with the number of the player's cards a sum holds.
  Tally t;
  t.Add(every_hand_, 1);
  for (int a = 0; a < kHandSize; ++a) {
    t.Add(HoldingAll(&held[a], 1), -1);
    for (int b = a + 1; b < kHandSize; ++b) {
      const int pair[] = {held[a], held[b]};
      t.Add(HoldingAll(pair, 2), 1);
      for (int c = b + 1; c < kHandSize; ++c) {
        const int triple[] = {held[a], held[b], held[c]};
        t.Add(HoldingAll(triple, 3), -1);
      }
    }
  }
  for (int left_out = 0; left_out < kHandSize; ++left_out) {
    std::array<int, kHandSize> hand{};
    for (int i = 0, n = 0; i < kHandSize; ++i)
      if (i != left_out) hand[n++] = held[i];
    for (int c = 0; c < kDeckSize; ++c) {
      if (std::find(hand.begin(), hand.end() - 1, c) != hand.end() - 1) continue;
      hand[kHandSize - 1] = c;
      AddDealt(t, hand, 1);
    }
  }
  AddDealt(t, held, -1);
  return t;
}

std::size_t OpponentTable::bytes() const {
  std::size_t n = sizeof(*this);
  for (const Orbits& o : orbits_)
    n += o.of.capacity() * sizeof(o.of[0]) + o.representative.capacity() * sizeof(o.representative[0]) +
         o.tally.capacity() * sizeof(o.tally[0]);
  return n;
}

}  // namespace rules
