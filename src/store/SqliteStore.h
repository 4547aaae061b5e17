#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Store.h"
#include "store/GameHistory.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The persistent store: one SQLite file, one row per key. Every write is its
// own transaction, committed to the write-ahead log with a full sync before
// SetInt returns, so a process killed at any moment leaves the old value or
// the new one. Two processes may share the file: each waits up to the busy
// timeout for the other's transaction instead of failing, and AddInt is one
// statement, so neither can overwrite the other's sum.
//
// Values are checked as they are read: a file of this game written by
// something else may hold a number past the range of an int, or text. Such
// a value is brought into range (text by its leading digits, as SQLite
// reads it), never wrapped, and the log told once per key.
//
// Failures after opening (a full disk, an I/O error, a wait that ran out)
// throw std::runtime_error naming the key and the reason.
//
// The same file keeps the record of games (HistoryTable), written in the
// same transactions as the values. A record that cannot be used is never a
// reason to lose a value: tables of another shape are renamed out of the
// way and made anew, a later version's are left alone, and tables that fail
// while the game runs are let go for the rest of the run; each time the log
// is told once.
class HistoryTable;

class SqliteStore final : public engine::IntStore, public GameHistory {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};

  enum class Access {
    ReadWrite,
    // Reads the file as it is, writing nothing, not even SQLite's companion
    // files (see ReadOnlyVfs.h): for one read, then closed.
    ReadOnly,
    // As ReadOnly, for a damaged file: the values are salvaged from the
    // pages that can still be read (a file cut short, a page of the record
    // of games lost), and only the values' table is checked.
    ReadValuesOnly,
  };

  // Why a file could not be opened as a store.
  class OpenError : public std::runtime_error {
   public:
    OpenError(const std::string& what, bool file_at_fault, bool newer = false)
        : std::runtime_error(what), file_at_fault_(file_at_fault), newer_(newer) {}
    // True when the file's content is the problem: not a database, damaged,
    // not ours. False when the file may be sound but cannot be had now: held
    // by another process past the timeout, a full disk, an I/O error, no
    // permission, no memory.
    bool file_at_fault() const { return file_at_fault_; }
    // True for a store of a later version of the game, which this one reads
    // (Access::ReadOnly) but never writes.
    bool newer() const { return newer_; }

   private:
    bool file_at_fault_;
    bool newer_;
  };

  // One change made by Apply: a value set, or a delta added as AddInt adds.
  struct Change {
    std::string key;
    std::int64_t amount = 0;  // the value set, or the delta added
    bool add = false;
    int default_value = 0;
    int lowest = 0;
    int highest = 0;
  };

  // Opens the store at `path`. Read-write creates an empty store when the
  // file is absent or empty; read-only reads such a file as holding nothing.
  // Throws OpenError.
  explicit SqliteStore(const std::string& path, std::chrono::milliseconds busy_timeout = kBusyTimeout,
                       Access access = Access::ReadWrite);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int default_value) const override;
  // The value under `key`, or nothing when the key is absent.
  std::optional<int> Find(const std::string& key) const;
  void SetInt(const std::string& key, int value) override;
  int AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) override;
  bool HasKey(const std::string& key) const override;
  std::map<std::string, int> All() const override;
  // Also says what the opening found of the record of games.
  void AttachLog(engine::StoreLog log) override;

  // Makes all `changes`, in order, and keeps `games` (each as it stands,
  // its money included; those of number 0 or below are given their
  // numbers), in one immediate transaction: every one is kept, or none. A
  // damaged record of games does not keep the changes from being made.
  // Returns the new value of each key changed.
  std::map<std::string, int> Apply(const std::vector<Change>& changes, std::vector<GameRecord>* games = nullptr);

  // --- GameHistory ----------------------------------------------------------
  int Settle(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest, GameRecord& record,
             std::size_t opponent) override;
  void SaveHint(const GameRecord& record) override;
  std::optional<GameRecord> Game(std::int64_t number) const override;
  std::vector<GameLine> Newest(int count) const override;
  HistoryTotals Totals() const override;
  void ForEachGame(const std::function<void(const GameRecord&)>& visit) const override;
  // How many of the newest games are kept whole (kKeptGames unless a test
  // says otherwise).
  void set_history_cap(int keep) { history_cap_ = keep; }
  // Whether the file's record of games is in use.
  bool recording() const { return history_ != nullptr; }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  enum class Kind { New, Ours, Newer };
  // What the file is: new (empty), a store of this version of the game or
  // of a later one; throws OpenError for anything else.
  Kind Inspect();
  void UseWriteAheadLog();
  void CreateSchema();
  // Makes the record of games ready, or sees that it cannot be had.
  void OpenHistory();
  // True when the values' table passes its own check.
  bool ValuesSound();
  // Makes the changes and keeps the games; with `settle`, the one change's
  // value before and after become the money of the one game, and what it
  // moved the move of that opponent.
  std::map<std::string, int> Commit(const std::vector<Change>& changes, std::vector<GameRecord>* games,
                                    std::optional<std::size_t> settle);
  // Ends the transaction of a Commit that failed, with nothing of it kept.
  void RollBack();
  // Stops using the record of games for the rest of the run, telling why.
  void HistoryFailed(const std::string& why) const;
  void Remark(const std::string& line) const;
  // A read of the record of games that never throws: a failure is told and
  // `fallback` comes back.
  template <class Read, class Result>
  Result ReadHistory(Read&& read, Result fallback) const;
  void PrepareStatements();
  void Exec(const char* sql);
  std::string QueryText(const char* sql);
  Statement Prepare(const char* sql);
  std::string ErrorText() const;
  void RequireWritable(const std::string& key) const;
  // Column `column` of the current row of `statement`, checked as an int.
  int ReadValue(sqlite3_stmt* statement, int column, const std::string& key) const;
  // Runs the prepared change; returns the value stored.
  int RunChange(const Change& change);

  std::unique_ptr<sqlite3, CloseDb> db_;
  std::string path_;
  bool read_only_ = false;
  engine::StoreLog log_;
  mutable std::vector<std::string> remarks_;       // said before a log was attached
  mutable std::set<std::string> reported_;         // keys whose stored value was corrected
  mutable std::unique_ptr<HistoryTable> history_;  // null while there is no record to keep
  int history_cap_ = kKeptGames;
  Statement get_;
  Statement set_;
  Statement add_;
  Statement all_;
};

}  // namespace store
