#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Store.h"
#include "store/SqliteStore.h"

namespace store {

// The store file as the game uses it: whatever happens to the file, no value
// the game sets is lost while the program runs, and nothing throws.
//
// While the file takes writes, every call goes straight to it. When it
// cannot (a full disk, an I/O error, a read-only file, no file at all), the
// values it could not keep stay here, the game goes on with them, the log
// says once that nothing is being saved, and each later write tries the file
// again: the first that succeeds saves everything held (and the log says
// so). An amount added while the file was away is added to what the file
// holds then, so that another copy's sums made in the meantime are kept.
// Reads that fail go on with the last value known.
//
// The record of games is held the same way: a game settled while the file
// cannot take it is kept here with its money, under a number of its own
// below 0, and saved with it, in one transaction, by the first write that
// succeeds; from then on it is known by the number the file gave it. Reads
// of the record go to the file alone, so held games show once they are saved.
class PersistentStore final : public engine::IntStore, public GameHistory {
 public:
  // Opens the file for writing; throws SqliteStore::OpenError. Called again
  // at each write while there is no file.
  using Opener = std::function<std::unique_ptr<SqliteStore>()>;

  // `file` may be null: then `known` (the values read from the file some
  // other way, or nothing) stands in until `open` gives a file; without
  // `open`, nothing is ever written. With `copy_path`, the copy of the values
  // there (see ValuesCopy.h) is renewed whenever the money the file holds
  // moves: at the last settlement of each game, at each amount added, and
  // when sums held while the file was away are saved.
  PersistentStore(std::unique_ptr<SqliteStore> file, Opener open, std::map<std::string, int> known = {},
                  std::string copy_path = {});
  ~PersistentStore() override;
  PersistentStore(const PersistentStore&) = delete;
  PersistentStore& operator=(const PersistentStore&) = delete;

  int GetInt(const std::string& key, int default_value) const override;
  void SetInt(const std::string& key, int value) override;
  int AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) override;
  bool HasKey(const std::string& key) const override;
  std::map<std::string, int> All() const override;
  void AttachLog(engine::StoreLog log) override;

  int Settle(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest, GameRecord& record,
             std::size_t opponent) override;
  void SaveHint(const GameRecord& record) override;
  std::optional<GameRecord> Game(std::int64_t number) const override;
  std::vector<GameLine> Newest(int count) const override;
  HistoryTotals Totals() const override;
  void ForEachGame(const std::function<void(const GameRecord&)>& visit) const override;

  // True while there is a file that took the last write (or nothing has
  // been written yet) and nothing is held back.
  bool saving() const override { return !failing_; }
  // Marks the store as not saving from the start, `why` having been said
  // already: no second line when the first write fails.
  void StartNotSaving() { failing_ = true; }

 private:
  // A change the file has not taken yet, one per key: the key's value in
  // `known_` is set outright, or the `delta` is added as AddInt adds.
  struct Unsaved {
    bool add = false;
    std::int64_t delta = 0;
    int default_value = 0;
    int lowest = 0;
    int highest = 0;
  };

  // Gives the file everything held; true when nothing is held any more.
  bool Save();
  void Failed(const std::string& why);
  void Note(const std::string& line) const;
  // The key's value from the file, or the last one known (or nothing).
  std::optional<int> Read(const std::string& key) const;
  // Holds the sum of AddInt here; returns the values before and after it.
  std::pair<int, int> HoldSum(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest);
  // Holds (the newest state of) a game until the file takes it.
  void HoldGame(const GameRecord& record);
  // Gives a game held before and saved since the number the file gave it.
  void Renumber(GameRecord& record) const;
  // Writes the file's values to their copy.
  void RenewCopy();

  std::unique_ptr<SqliteStore> file_;
  Opener open_;
  mutable std::map<std::string, int> known_;
  std::map<std::string, Unsaved> unsaved_;
  std::vector<GameRecord> unsaved_games_;               // in the order they were first held
  std::map<std::int64_t, std::int64_t> saved_numbers_;  // a held game's own number: the file's
  std::int64_t last_own_number_ = 0;
  std::string copy_path_;
  bool failing_ = false;
  bool copy_failing_ = false;
  mutable bool read_failing_ = false;
  engine::StoreLog log_;
};

}  // namespace store
