#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Store.h"
#include "store/GameRecord.h"
#include "store/SqliteStatement.h"

namespace store {

// The record of games in the store's file: the table "games", a row a game,
// and "games_folded", the version of these tables and the totals of the
// games folded away. It lives on the store's connection; the store makes
// its transactions. The file's version (user_version) stays that of the
// values, so that a program from before these tables opens a file holding
// them as its own.
class HistoryTable {
 public:
  static constexpr int kVersion = 1;

  // A statement on the tables failed; `code` is SQLite's.
  class Error : public std::runtime_error {
   public:
    Error(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    // True when the tables themselves are the problem (damaged, of another
    // shape), not the disk or a lock.
    bool tables_at_fault() const;

   private:
    int code_;
  };

  // What a file holds of the tables.
  enum class Found {
    Nothing,  // none of them: a file from before them
    Ours,
    Newer,  // a later version's: left as they are
    Other,  // something else under their names
  };
  static Found Inspect(sqlite3* db);
  static void Create(sqlite3* db);
  // Brings tables of this version made before the record of what each
  // settlement moved up to the columns it needs, in the caller's transaction.
  static void Upgrade(sqlite3* db);
  // Renames the tables found under their names, with `suffix`, out of the way.
  static void MoveAside(sqlite3* db, const std::string& suffix);

  // Prepares the statements; throws Error when the tables cannot serve them.
  // Rows that cannot be read are told to `log` and left out.
  HistoryTable(sqlite3* db, const engine::StoreLog& log);

  // Inserts a record of number 0 (giving it its number) or replaces the
  // record of its number.
  void Write(GameRecord& record);
  void SaveHint(const GameRecord& record);
  // Folds every game but the newest `keep` into the totals; called in the
  // transaction that has just added a game.
  void Fold(int keep);
  // The store's transaction was rolled back: what Fold learnt of the table
  // in it no longer holds.
  void RolledBack() { rows_.reset(); }

  std::optional<GameRecord> Find(std::int64_t number) const;
  std::vector<GameLine> Newest(int count) const;
  HistoryTotals Totals() const;
  void ForEach(const std::function<void(const GameRecord&)>& visit) const;

 private:
  sqlite::Statement Prepare(const char* sql) const;
  [[noreturn]] void Fail(const char* doing) const;
  void Step(sqlite3_stmt* statement, const char* doing) const;
  // The row `statement` is on, or nothing (and a log line) when it is not a record.
  std::optional<GameRecord> ReadRecord(sqlite3_stmt* statement) const;
  HistoryTotals TotalsUpTo(std::int64_t last) const;
  // The first column of the one row `statement` gives.
  std::int64_t StepInt64(sqlite3_stmt* statement, const char* doing) const;
  // The totals of the games folded away.
  HistoryTotals Folded() const;

  sqlite3* db_;
  const engine::StoreLog& log_;
  mutable std::set<std::int64_t> reported_;  // the games found unreadable, told once each
  sqlite::Statement insert_;
  sqlite::Statement update_;
  sqlite::Statement hint_;
  sqlite::Statement find_;
  sqlite::Statement newest_;
  sqlite::Statement all_;
  sqlite::Statement totals_;
  sqlite::Statement folded_;
  sqlite::Statement count_;
  sqlite::Statement data_version_;
  sqlite::Statement fold_point_;
  sqlite::Statement fold_;
  sqlite::Statement drop_;
  // How many games the table holds, kept from one fold to the next: counting
  // them walks the whole table, so it is done again only when another copy
  // of the game has written to the file in between (the data version it had
  // then has moved) or a transaction was rolled back.
  std::optional<std::int64_t> rows_;
  std::int64_t rows_version_ = 0;
};

}  // namespace store
