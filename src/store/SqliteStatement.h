#pragma once

#include <sqlite3.h>

#include <memory>

// What the store's classes share of SQLite: statements that finalize
// themselves and are left ready for their next use.
namespace store::sqlite {

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Leaves a statement ready for its next use, whichever way the use ended.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Only what SQLite found in the file's content speaks against the file: a
// full disk, an I/O error (a shared-memory index that cannot grow on a full
// disk among them), a lock, a permission or no memory say nothing about it.
inline bool FileAtFault(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // a statement the file's tables cannot serve: another shape
      return true;
    default: return false;
  }
}

}  // namespace store::sqlite
