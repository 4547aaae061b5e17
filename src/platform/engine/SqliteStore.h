#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent store: one SQLite file, one row per key. Every write is its
// own transaction, committed to the write-ahead log with a full sync before
// SetInt returns, so a process killed at any moment leaves the old value or
// the new one. Two processes may share the file: each waits up to the busy
// timeout for the other's transaction instead of failing.
//
// Failures after opening (a full disk, an I/O error, a wait that ran out)
// throw std::runtime_error naming the key and the reason.
class SqliteStore final : public IntStore {
 public:
  static constexpr std::chrono::milliseconds kBusyTimeout{5000};

  // Why a file could not be opened as a store.
  class OpenError : public std::runtime_error {
   public:
    OpenError(const std::string& what, bool file_at_fault) : std::runtime_error(what), file_at_fault_(file_at_fault) {}
    // True when the file itself is the problem (not a database, damaged, not
    // ours, unreadable); false when it may be sound but cannot be had now
    // (held by another process past the timeout, no disk space, no memory).
    bool file_at_fault() const { return file_at_fault_; }

   private:
    bool file_at_fault_;
  };

  // Opens the store at `path`, creating an empty one when the file is absent
  // or empty. Throws OpenError.
  explicit SqliteStore(const std::string& path, std::chrono::milliseconds busy_timeout = kBusyTimeout);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int default_value) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  std::map<std::string, int> All() const override;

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
  void Exec(const char* sql);
  std::string QueryText(const char* sql);
  Statement Prepare(const char* sql);
  std::string ErrorText() const;

  std::unique_ptr<sqlite3, CloseDb> db_;
  std::string path_;
  Statement get_;
  Statement set_;
  Statement all_;
};

}  // namespace engine
