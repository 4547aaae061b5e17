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

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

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
class SqliteStore final : public IntStore {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};

  enum class Access {
    ReadWrite,
    // Reads the file as it is, writing nothing, not even SQLite's companion
    // files (see ReadOnlyVfs.h): for one read, then closed.
    ReadOnly,
  };

  // Why a file could not be opened as a store.
  class OpenError : public std::runtime_error {
   public:
    OpenError(const std::string& what, bool file_at_fault) : std::runtime_error(what), file_at_fault_(file_at_fault) {}
    // True when the file's content is the problem: not a database, damaged,
    // not ours. False when the file may be sound but cannot be had now: held
    // by another process past the timeout, a full disk, an I/O error, no
    // permission, no memory.
    bool file_at_fault() const { return file_at_fault_; }

   private:
    bool file_at_fault_;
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
  void AttachLog(StoreLog log) override { log_ = std::move(log); }

  // Makes all `changes`, in order, in one immediate transaction: every one
  // is kept, or none. Returns the new value of each key changed.
  std::map<std::string, int> Apply(const std::vector<Change>& changes);

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  // True for a new (empty) file, false for a store of this game; throws
  // OpenError for anything else.
  bool IsNewFile();
  void UseWriteAheadLog();
  void CreateSchema();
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
  StoreLog log_;
  mutable std::set<std::string> reported_;  // keys whose stored value was corrected
  Statement get_;
  Statement set_;
  Statement add_;
  Statement all_;
};

}  // namespace engine
