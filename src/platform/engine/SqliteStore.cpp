#include "platform/engine/SqliteStore.h"

#include <sqlite3.h>

#include <limits>

namespace engine {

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
constexpr const char* kSelectAll = "SELECT key, value FROM ints ORDER BY key";

// A busy database, a full disk or no memory say nothing about the file.
bool FileAtFault(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
      return false;
    default:
      return true;
  }
}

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

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  // Keys come from outside: always a bound parameter, never part of the SQL.
  if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    throw std::invalid_argument("store key of " + std::to_string(key.size()) + " bytes is too long");
}

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const std::string& path, std::chrono::milliseconds busy_timeout) : path_(path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a handle comes back even on failure and must be closed
  if (rc != SQLITE_OK)
    throw OpenError("cannot open '" + path + "': " + (raw ? ErrorText() : sqlite3_errstr(rc)), FileAtFault(rc));
  sqlite3_extended_result_codes(raw, 1);
  // Closing the last connection folds the write-ahead log into the file and
  // deletes it. A file refused below is kept for inspection as it was found,
  // log included, so that folding waits until the store has been accepted.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite quietly opens a write-protected file read-only; a store that
  // cannot keep a write is no store.
  if (sqlite3_db_readonly(raw, "main") == 1) throw OpenError("'" + path + "' is read-only", true);
  sqlite3_busy_timeout(raw, static_cast<int>(busy_timeout.count()));
  // Nothing is written before the file is known to be new or ours: another
  // program's database, or a damaged store, is refused as it was found.
  const bool is_new = IsNewFile();
  if (const std::string check = QueryText("PRAGMA quick_check"); check != "ok")
    throw OpenError("'" + path + "' failed its check: " + check, true);
  UseWriteAheadLog();
  if (is_new) CreateSchema();
  get_ = Prepare(kSelectOne);
  set_ = Prepare(kUpsert);
  all_ = Prepare(kSelectAll);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::IsNewFile() {
  // The first read of the file: a file that is not a database fails here.
  const std::string application_id = QueryText("PRAGMA application_id");
  const std::string version = QueryText("PRAGMA user_version");
  const std::string objects = QueryText("SELECT count(*) FROM sqlite_schema");
  if (application_id == "0" && version == "0" && objects == "0") return true;
  if (application_id == std::to_string(kApplicationId) && version == std::to_string(kSchemaVersion)) return false;
  throw OpenError("'" + path_ + "' is not a store of this game (application id " + application_id + ", version " +
                      version + ", " + objects + " schema objects)",
                  true);
}

void SqliteStore::UseWriteAheadLog() {
  if (const std::string mode = QueryText("PRAGMA journal_mode=WAL"); mode != "wal")
    throw OpenError("'" + path_ + "' cannot use a write-ahead log (journal mode " + mode + ")", true);
  // Not kept in the file: it must be set on every open. FULL syncs the log at
  // every commit, which makes each write durable before SetInt returns.
  Exec("PRAGMA synchronous=FULL");
}

void SqliteStore::CreateSchema() {
  // IMMEDIATE takes the write lock first: of two copies opening a new file at
  // once, the second finds the table the first made.
  Exec("BEGIN IMMEDIATE");
  try {
    if (IsNewFile()) {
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

int SqliteStore::GetInt(const std::string& key, int default_value) const {
  ResetOnExit reset(get_.get());
  BindKey(get_.get(), key);
  const int rc = sqlite3_step(get_.get());
  if (rc == SQLITE_ROW) return sqlite3_column_int(get_.get(), 0);
  if (rc == SQLITE_DONE) return default_value;
  throw std::runtime_error("cannot read '" + key + "' from '" + path_ + "': " + ErrorText());
}

bool SqliteStore::HasKey(const std::string& key) const {
  ResetOnExit reset(get_.get());
  BindKey(get_.get(), key);
  const int rc = sqlite3_step(get_.get());
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
  throw std::runtime_error("cannot read '" + key + "' from '" + path_ + "': " + ErrorText());
}

void SqliteStore::SetInt(const std::string& key, int value) {
  ResetOnExit reset(set_.get());
  BindKey(set_.get(), key);
  sqlite3_bind_int(set_.get(), 2, value);
  // One statement outside a transaction is its own transaction: when it is
  // done, the commit is synced.
  if (sqlite3_step(set_.get()) != SQLITE_DONE)
    throw std::runtime_error("cannot save '" + key + "' to '" + path_ + "': " + ErrorText());
}

std::map<std::string, int> SqliteStore::All() const {
  ResetOnExit reset(all_.get());
  std::map<std::string, int> values;
  int rc;
  while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all_.get(), 0));
    const int size = sqlite3_column_bytes(all_.get(), 0);
    values.emplace(std::string(text ? text : "", static_cast<std::size_t>(size)), sqlite3_column_int(all_.get(), 1));
  }
  if (rc != SQLITE_DONE) throw std::runtime_error("cannot read the store '" + path_ + "': " + ErrorText());
  return values;
}

}  // namespace engine
