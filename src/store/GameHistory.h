#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/GameRecord.h"

namespace store {

// The record of every game, kept in the store beside the values: the newest
// kKeptGames games whole, the older ones folded into totals.
class GameHistory {
 public:
  static constexpr int kKeptGames = 10'000;

  virtual ~GameHistory() = default;

  // Adds `delta`, the settlement against `opponent`, to the value under
  // `key` exactly as IntStore::AddInt does and keeps `record`, in one
  // transaction: a kill at any moment leaves both or neither. The record's
  // money after becomes the new value, and what the sum moved (the new value
  // less the one it started from) the opponent's `moved` (an index past the
  // opponents records no move); a record kept for the first time (number 0)
  // is given its number, and its money before is the value the sum started
  // from. Returns the new value. Throws as AddInt when nothing could be
  // kept; when only the record cannot be kept (a damaged history) the sum is
  // kept all the same.
  virtual int Settle(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest,
                     GameRecord& record, std::size_t opponent) = 0;
  // Saves the hint of a game kept before (its best split and expected
  // waters); a record not kept yet keeps it until its first settlement.
  virtual void SaveHint(const GameRecord& record) = 0;

  // Reads never throw: what cannot be read is logged and left out.
  virtual std::optional<GameRecord> Game(std::int64_t number) const = 0;
  // Up to `count` games, the newest first.
  virtual std::vector<GameLine> Newest(int count) const = 0;
  virtual HistoryTotals Totals() const = 0;
  // Every game kept, the oldest first.
  virtual void ForEachGame(const std::function<void(const GameRecord&)>& visit) const = 0;
};

}  // namespace store
