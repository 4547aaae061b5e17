#include "store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>

#include "platform/engine/Files.h"
#include "store/HistoryTable.h"
#include "store/ReadOnlyVfs.h"
#include "store/SqliteStatement.h"

namespace store {

namespace {

// Marks a database file as this game's store ("FCTS"), so that another
// program's database found at the path is treated as not ours.
constexpr int kApplicationId = 0x46435453;
constexpr int kSchemaVersion = 1;

// STRICT keeps every value an integer; the check keeps it in the range of
// the interface's int, so reading it back never narrows.
constexpr const char* kCreateTable =
    "CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647))"
    " STRICT, WITHOUT ROWID";
constexpr const char* kSelectOne = "SELECT value FROM ints WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO ints (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// The sum of AddInt (BoundedSum) in one statement, so that no other copy's
// write can fall between reading the value and writing the sum. CAST reads a
// value that is not an integer as the checked reads do.
constexpr const char* kAdd =
    "INSERT INTO ints (key, value) VALUES (?1, min(max(min(max(?2, ?4), ?5) + ?3, ?4), ?5))"
    " ON CONFLICT (key) DO UPDATE SET value = min(max(min(max(CAST(value AS INTEGER), ?4), ?5) + ?3, ?4), ?5)"
    " RETURNING value";
constexpr const char* kSelectAll = "SELECT key, value FROM ints ORDER BY key";

using sqlite::FileAtFault;
using sqlite::ResetOnExit;

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  // Keys come from outside: always a bound parameter, never part of the SQL.
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    throw std::invalid_argument("store key of " + std::to_string(key.size()) + " bytes is too long");
}

// The number a pragma gave as text, or nothing.
std::optional<int> Decimal(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whether the header of the database file at `path` names this game and a
// later version of its store. The header's fields are big-endian, at the
// offsets SQLite's file format gives them.
bool HeaderSaysLater(const std::string& path) {
  constexpr std::size_t kVersionAt = 60, kApplicationIdAt = 68, kHeaderSize = 100;
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, kHeaderSize> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  const auto field = [&header](std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
                                     std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]});
  };
  return field(kApplicationIdAt) == kApplicationId && field(kVersionAt) > kSchemaVersion;
}

// A name for the tables moved aside now, unique to the second, that needs
// no quotes in SQL.
std::string TimeSuffix() {
  std::string stamp = engine::files::UtcStamp();
  std::replace(stamp.begin(), stamp.end(), '-', '_');
  return stamp;
}

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const std::string& path, std::chrono::milliseconds busy_timeout, Access access)
    : path_(path), read_only_(access != Access::ReadWrite) {
  // Opening a file of the write-ahead log for writing makes its log and
  // index beside it: a later version's store is known by its header first,
  // so that not a byte is made beside it.
  if (!read_only_ && HeaderSaysLater(path))
    throw OpenError("'" + path + "' is a store of a later version of the game", false, true);
  sqlite3* raw = nullptr;
  const int flags = read_only_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, read_only_ ? ReadOnlyVfsName() : nullptr);
  db_.reset(raw);  // a handle comes back even on failure and must be closed
  if (rc != SQLITE_OK)
    throw OpenError("cannot open '" + path + "': " + (raw ? ErrorText() : sqlite3_errstr(rc)), FileAtFault(rc));
  sqlite3_extended_result_codes(raw, 1);
  // Closing the last connection folds the write-ahead log into the file and
  // deletes it. A file refused below is kept for inspection as it was found,
  // log included, so that folding waits until the store has been accepted.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite quietly opens a write-protected file read-only; a store that
  // cannot keep a write cannot be used for writing, however sound it is.
  if (!read_only_ && sqlite3_db_readonly(raw, "main") == 1) throw OpenError("'" + path + "' is read-only", false);
  sqlite3_busy_timeout(raw, static_cast<int>(busy_timeout.count()));
  // A file cut short is refused whole unless SQLite is told to read the
  // pages it still has. Only for a salvage: the connection writes nothing.
  if (access == Access::ReadValuesOnly) Exec("PRAGMA writable_schema=ON");
  // Nothing is written before the file is known to be new or ours: another
  // program's database, or a damaged store, is refused as it was found.
  const Kind kind = Inspect();
  const bool is_new = kind == Kind::New;
  if (kind == Kind::Newer && !read_only_)
    throw OpenError("'" + path + "' is a store of a later version of the game", false, true);
  // The whole check, not the quick one: the quick check passes rows out of
  // key order, in which a write can land where no read finds it.
  if (access == Access::ReadValuesOnly) {
    if (!ValuesSound()) throw OpenError("'" + path + "': its values failed their check", true);
  } else if (const std::string check = QueryText("PRAGMA integrity_check"); check != "ok") {
    throw OpenError("'" + path + "' failed its check: " + check, true);
  }
  // A table of another shape fails to serve the statements: found out
  // before the switch to the write-ahead log writes the file's header.
  if (!is_new) PrepareStatements();
  if (read_only_) return;
  UseWriteAheadLog();
  if (is_new) {
    CreateSchema();
    PrepareStatements();
  }
  OpenHistory();
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool SqliteStore::ValuesSound() {
  try {
    return QueryText("PRAGMA integrity_check(ints)") == "ok";
  } catch (const OpenError&) {
    return false;  // no such table, or unreadable
  }
}

void SqliteStore::OpenHistory() {
  // IMMEDIATE: of two copies opening a file from before the record at once,
  // the second finds the tables the first made.
  Exec("BEGIN IMMEDIATE");
  try {
    std::string moved;
    switch (HistoryTable::Inspect(db_.get())) {
      case HistoryTable::Found::Nothing: HistoryTable::Create(db_.get()); break;
      case HistoryTable::Found::Ours: HistoryTable::Upgrade(db_.get()); break;
      case HistoryTable::Found::Newer:
        Exec("COMMIT");
        Remark(
            "History: '" + path_ +
            "' keeps its games in a later version's tables; this version leaves them as they are and records no games");
        return;
      case HistoryTable::Found::Other: moved = TimeSuffix(); break;
    }
    if (moved.empty()) {
      try {
        history_ = std::make_unique<HistoryTable>(db_.get(), log_);
      } catch (const HistoryTable::Error& e) {
        if (!e.tables_at_fault()) throw;
        moved = TimeSuffix();
      }
    }
    if (!moved.empty()) {
      HistoryTable::MoveAside(db_.get(), moved);
      HistoryTable::Create(db_.get());
      history_ = std::make_unique<HistoryTable>(db_.get(), log_);
      Remark("History: the record of games in '" + path_ +
             "' is not one this version can use; moved it aside to games_broken_" + moved + " and started a new one");
    }
    Exec("COMMIT");
  } catch (const HistoryTable::Error& e) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    history_.reset();
    // A full disk or a lock says nothing about the file: it cannot be had
    // for writing now, as when the values cannot.
    if (!e.tables_at_fault()) throw OpenError("'" + path_ + "': " + e.what(), false);
    Remark("History: '" + path_ + "': " + e.what() + "; no games are recorded in this run");
  }
}

void SqliteStore::Remark(const std::string& line) const {
  if (log_) log_(line);
  else remarks_.push_back(line);
}

void SqliteStore::AttachLog(engine::StoreLog log) {
  log_ = std::move(log);
  if (!log_) return;
  for (const std::string& line : remarks_) log_(line);
  remarks_.clear();
}

void SqliteStore::PrepareStatements() {
  get_ = Prepare(kSelectOne);
  set_ = Prepare(kUpsert);
  add_ = Prepare(kAdd);
  all_ = Prepare(kSelectAll);
}

SqliteStore::~SqliteStore() = default;

SqliteStore::Kind SqliteStore::Inspect() {
  // The first read of the file: a file that is not a database fails here.
  const std::string application_id = QueryText("PRAGMA application_id");
  const std::string version = QueryText("PRAGMA user_version");
  const std::string objects = QueryText("SELECT count(*) FROM sqlite_schema");
  if (application_id == "0" && version == "0" && objects == "0") return Kind::New;
  if (application_id == std::to_string(kApplicationId)) {
    if (version == std::to_string(kSchemaVersion)) return Kind::Ours;
    // A later version keeps its money where this one does, as long as it
    // says nothing else; what it keeps is its own to change.
    if (const std::optional<int> later = Decimal(version); later && *later > kSchemaVersion) return Kind::Newer;
  }
  throw OpenError("'" + path_ + "' is not a store of this game (application id " + application_id + ", version " +
                      version + ", " + objects + " schema objects)",
                  true);
}

void SqliteStore::UseWriteAheadLog() {
  if (const std::string mode = QueryText("PRAGMA journal_mode=WAL"); mode != "wal")
    throw OpenError("'" + path_ + "' cannot use a write-ahead log (journal mode " + mode + ")", false);
  // Not kept in the file: it must be set on every open. FULL syncs the log at
  // every commit, which makes each write durable before SetInt returns.
  Exec("PRAGMA synchronous=FULL");
}

void SqliteStore::CreateSchema() {
  // IMMEDIATE takes the write lock first: of two copies opening a new file at
  // once, the second finds the table the first made.
  Exec("BEGIN IMMEDIATE");
  try {
    if (Inspect() == Kind::New) {
      Exec(kCreateTable);
      Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
      Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    }
    Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteStore::Exec(const char* sql) {
  if (const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
    throw OpenError("'" + path_ + "': " + ErrorText(), FileAtFault(rc));
}

std::string SqliteStore::QueryText(const char* sql) {
  Statement statement = Prepare(sql);
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? text : "";
  }
  if (rc == SQLITE_DONE) return "";
  throw OpenError("'" + path_ + "': " + ErrorText(), FileAtFault(rc));
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
  Statement statement(raw);
  // Besides an unreadable file, a table of another shape ends here ("no
  // such column"): the file is not the store it claims to be.
  if (rc != SQLITE_OK) throw OpenError("'" + path_ + "': " + ErrorText(), FileAtFault(rc));
  return statement;
}

std::string SqliteStore::ErrorText() const { return sqlite3_errmsg(db_.get()); }

void SqliteStore::RequireWritable(const std::string& key) const {
  if (read_only_) throw std::runtime_error("cannot save '" + key + "' to '" + path_ + "': opened read-only");
}

int SqliteStore::ReadValue(sqlite3_stmt* statement, int column, const std::string& key) const {
  const int type = sqlite3_column_type(statement, column);
  const std::int64_t value = sqlite3_column_int64(statement, column);
  const int checked = static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (type == SQLITE_INTEGER && checked == value) return checked;
  if (log_ && reported_.insert(key).second) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    log_("Store: '" + key + "' holds " + (type == SQLITE_INTEGER ? "" : "the non-integer ") + "'" + (text ? text : "") +
         "', not an integer from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
         std::to_string(std::numeric_limits<int>::max()) + "; read as " + std::to_string(checked));
  }
  return checked;
}

std::optional<int> SqliteStore::Find(const std::string& key) const {
  if (!get_) return std::nullopt;  // a new file opened read-only holds nothing
  ResetOnExit reset(get_.get());
  BindKey(get_.get(), key);
  const int rc = sqlite3_step(get_.get());
  if (rc == SQLITE_ROW) {
    if (sqlite3_column_type(get_.get(), 0) == SQLITE_NULL) return std::nullopt;
    return ReadValue(get_.get(), 0, key);
  }
  if (rc == SQLITE_DONE) return std::nullopt;
  throw std::runtime_error("cannot read '" + key + "' from '" + path_ + "': " + ErrorText());
}

int SqliteStore::GetInt(const std::string& key, int default_value) const { return Find(key).value_or(default_value); }

bool SqliteStore::HasKey(const std::string& key) const { return Find(key).has_value(); }

void SqliteStore::SetInt(const std::string& key, int value) {
  // One statement outside a transaction is its own transaction: when it is
  // done, the commit is synced.
  RunChange({.key = key, .amount = value});
}

int SqliteStore::AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) {
  return RunChange(
      {.key = key, .amount = delta, .add = true, .default_value = default_value, .lowest = lowest, .highest = highest});
}

int SqliteStore::RunChange(const Change& change) {
  RequireWritable(change.key);
  sqlite3_stmt* statement = change.add ? add_.get() : set_.get();
  ResetOnExit reset(statement);
  BindKey(statement, change.key);
  if (change.add) {
    constexpr std::int64_t kSpan = std::int64_t{1} << 33;  // as BoundedSum limits it
    sqlite3_bind_int(statement, 2, change.default_value);
    sqlite3_bind_int64(statement, 3, std::clamp(change.amount, -kSpan, kSpan));
    sqlite3_bind_int(statement, 4, change.lowest);
    sqlite3_bind_int(statement, 5, change.highest);
  } else {
    sqlite3_bind_int(statement, 2, static_cast<int>(change.amount));
  }
  int stored = static_cast<int>(change.amount);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    stored = sqlite3_column_int(statement, 0);
    rc = sqlite3_step(statement);  // the commit comes when the statement is done
  }
  if (rc != SQLITE_DONE)
    throw std::runtime_error("cannot save '" + change.key + "' to '" + path_ + "': " + ErrorText());
  return stored;
}

std::map<std::string, int> SqliteStore::Apply(const std::vector<Change>& changes, std::vector<GameRecord>* games) {
  return Commit(changes, games, std::nullopt);
}

int SqliteStore::Settle(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest,
                        GameRecord& record, std::size_t opponent) {
  std::vector<GameRecord> games{record};
  const std::map<std::string, int> stored = Commit({{.key = key,
                                                     .amount = delta,
                                                     .add = true,
                                                     .default_value = default_value,
                                                     .lowest = lowest,
                                                     .highest = highest}},
                                                   &games, opponent);
  record = games.front();
  return stored.at(key);
}

std::map<std::string, int> SqliteStore::Commit(const std::vector<Change>& changes, std::vector<GameRecord>* games,
                                               std::optional<std::size_t> settle) {
  for (const Change& change : changes) RequireWritable(change.key);
  // The records change only once the commit is done: a failed one leaves
  // them as they were given.
  std::vector<GameRecord> kept = history_ && games ? *games : std::vector<GameRecord>{};
  // IMMEDIATE takes the write lock at once, so no other copy writes between
  // the changes.
  if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot save to '" + path_ + "': " + ErrorText());
  std::map<std::string, int> stored;
  try {
    int before = 0;
    for (const Change& change : changes) {
      if (settle && !kept.empty()) {
        // Read in the transaction, so that no other copy's sum falls between.
        before = std::clamp(Find(change.key).value_or(change.default_value), change.lowest, change.highest);
        GameRecord& game = kept.front();
        if (game.number <= 0) game.moneyBefore = before;
      }
      stored[change.key] = RunChange(change);
    }
    for (GameRecord& game : kept) {
      if (settle) {
        game.moneyAfter = stored.at(changes.front().key);
        if (*settle < game.moved.size()) game.moved[*settle] = std::int64_t{game.moneyAfter} - before;
      }
      const bool added = game.number <= 0;
      history_->Write(game);
      if (added) history_->Fold(history_cap_);
    }
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot save to '" + path_ + "': " + ErrorText());
  } catch (const HistoryTable::Error& e) {
    RollBack();
    if (!e.tables_at_fault()) throw std::runtime_error("cannot save to '" + path_ + "': " + e.what());
    // The values are kept all the same, without the record.
    HistoryFailed(e.what());
    return Commit(changes, nullptr, std::nullopt);
  } catch (...) {
    RollBack();
    throw;
  }
  if (history_ && games) *games = std::move(kept);
  return stored;
}

void SqliteStore::RollBack() {
  sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (history_) history_->RolledBack();
}

void SqliteStore::HistoryFailed(const std::string& why) const {
  history_.reset();
  Remark("History: " + why + "; no more games are recorded in this run, and the money is kept");
}

void SqliteStore::SaveHint(const GameRecord& record) {
  if (!history_ || read_only_ || record.number <= 0) return;
  try {
    history_->SaveHint(record);
  } catch (const HistoryTable::Error& e) {
    if (!e.tables_at_fault()) throw std::runtime_error("cannot save to '" + path_ + "': " + e.what());
    HistoryFailed(e.what());
  }
}

template <class Read, class Result>
Result SqliteStore::ReadHistory(Read&& read, Result fallback) const {
  if (!history_) return fallback;
  try {
    return read(*history_);
  } catch (const HistoryTable::Error& e) {
    if (e.tables_at_fault()) HistoryFailed(e.what());
    else Remark("History: " + std::string(e.what()) + "; shown without it");
    return fallback;
  }
}

std::optional<GameRecord> SqliteStore::Game(std::int64_t number) const {
  return ReadHistory([&](const HistoryTable& h) { return h.Find(number); }, std::optional<GameRecord>());
}

std::vector<GameLine> SqliteStore::Newest(int count) const {
  return ReadHistory([&](const HistoryTable& h) { return h.Newest(count); }, std::vector<GameLine>());
}

HistoryTotals SqliteStore::Totals() const {
  return ReadHistory([](const HistoryTable& h) { return h.Totals(); }, HistoryTotals());
}

void SqliteStore::ForEachGame(const std::function<void(const GameRecord&)>& visit) const {
  ReadHistory(
      [&](const HistoryTable& h) {
        h.ForEach(visit);
        return true;
      },
      false);
}

std::map<std::string, int> SqliteStore::All() const {
  std::map<std::string, int> values;
  if (!all_) return values;
  ResetOnExit reset(all_.get());
  int rc;
  while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all_.get(), 0));
    const int size = sqlite3_column_bytes(all_.get(), 0);
    std::string key(text ? text : "", static_cast<std::size_t>(size));
    if (sqlite3_column_type(all_.get(), 1) == SQLITE_NULL) continue;
    const int value = ReadValue(all_.get(), 1, key);
    values.emplace(std::move(key), value);
  }
  if (rc != SQLITE_DONE) throw std::runtime_error("cannot read the store '" + path_ + "': " + ErrorText());
  return values;
}

}  // namespace store
