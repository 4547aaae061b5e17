#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Cards.h"
#include "rules/SplitHint.h"
#include "store/GameRecord.h"

namespace game {

class GameManager;
class Player;

// The table's record of the game it plays: the deal and its seed, each
// seat's groups, and each settlement, which it saves with the money it
// moves, so that the two are never kept apart. It asks the table's hint
// for the player's splits at the deal, for the statistics of best splits;
// the hint joins the record when it comes.
//
// A table that deals a game again (GameReplay) moves no money and records
// nothing.
class GameRecorder {
 public:
  explicit GameRecorder(GameManager& table) : table_(table) {}

  // The game this table deals again at every deal, or nothing.
  void StartReplay(store::GameRecord game) { replay_ = std::move(game); }
  const store::GameRecord* replay() const { return replay_ ? &*replay_ : nullptr; }

  // The deck's order before this game's shuffle, and its seed.
  void Shuffled(const Cards& deck_before, std::uint64_t seed);
  // The cards are dealt and the opponents have arranged theirs.
  void Dealt();
  // The player has completed an arrangement: the one the next settlements
  // read.
  void Arranged();
  // The player won (or lost) `waters` against `opponent` at `stake`: the
  // money and the record, in one step.
  void Settle(const Player& opponent, int waters, int stake);

  const store::GameRecord& record() const { return record_; }

 private:
  void OnHint(std::uint64_t deal, const rules::SplitHint& hint);
  // Writes what the hint says of the split played into the record.
  void ApplyHint();

  GameManager& table_;
  std::optional<store::GameRecord> replay_;
  store::GameRecord record_;
  std::vector<rules::Card> deck_before_;
  std::uint64_t seed_ = 0;
  std::uint64_t deals_ = 0;  // tells a late hint of an earlier game from this one's
  std::optional<rules::SplitHint> hint_;
};

}  // namespace game
