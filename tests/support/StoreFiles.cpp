/*
 * Prepares and inspects files for tests, either as raw bytes or through SQLite. ExecSql, QuerySql
 * and HoldExclusively each open a connection of their own with Connect, which creates a missing
 * database. The first two close it before they return, so they leave no lock behind, while
 * HoldExclusively passes it to the caller, whose lock lasts as long as the handle.
 */
#include "support/StoreFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {
void Close(sqlite3* db) { sqlite3_close_v2(db); }

SqliteConnection Connect(const std::string& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, so it is owned before the check
  // and closed if that throws.
  SqliteConnection db(raw, &Close);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot open '" + path + "': " + sqlite3_errstr(rc));
  return db;
}

void Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error("'" + sql + "' failed: " + sqlite3_errmsg(db));
}
}  // namespace

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write '" + path + "'");
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read '" + path + "'");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Overwrite(const std::string& path, long offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the existing bytes and fails on a missing file,
  // which the flush check below then reports.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file << bytes;
  if (!file.flush()) throw std::runtime_error("cannot overwrite '" + path + "'");
}

// The temporary connection lives until the end of the full expression, so it is still open while
// Exec runs.
void ExecSql(const std::string& path, const std::string& sql) { Exec(Connect(path).get(), sql); }

std::string QuerySql(const std::string& path, const std::string& sql) {
  SqliteConnection db = Connect(path);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
    throw std::runtime_error("'" + sql + "' failed: " + sqlite3_errmsg(db.get()));
  // Declared after db, so the statement is finalized before the connection closes.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
  const int rc = sqlite3_step(raw);
  if (rc == SQLITE_DONE) return "";
  if (rc != SQLITE_ROW) throw std::runtime_error("'" + sql + "' failed: " + sqlite3_errmsg(db.get()));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  // SQL NULL also reads as empty. The text belongs to the statement, so it is copied out before
  // the statement goes.
  return text ? text : "";
}

SqliteConnection HoldExclusively(const std::string& path) {
  SqliteConnection db = Connect(path);
  // In exclusive locking mode the lock taken by the first write is kept
  // until the connection closes, shutting out every other connection.
  Exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
  return db;
}

}  // namespace testing_support
