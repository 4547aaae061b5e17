/*
 * Keeps games in two SQLite tables, one row for each recent game and a single row of totals for
 * those folded away. Inspect, Create, Upgrade and MoveAside work on a bare connection and bring
 * the tables into shape; the constructor then prepares its statements against them and throws if
 * they do not fit. Write stores a game, Fold moves the oldest into the totals, and Totals adds
 * both parts together. kColumns sets the one column order that writing and reading share. No
 * transaction is begun here, so steps that belong together need the caller's around them.
 */
#include "store/HistoryTable.h"

#include <array>
#include <limits>

#include "rules/CardCode.h"

namespace store {
namespace {

// STRICT keeps every value of the type written; the checks keep money and
// stakes in the range of an int, so that reading them back never narrows.
constexpr const char* kCreateGames =
    "CREATE TABLE games ("
    " number INTEGER PRIMARY KEY AUTOINCREMENT,"  // never given twice, even once the oldest are folded
    " played_at INTEGER NOT NULL,"                // the deal, seconds since 1970 (UTC)
    " stake INTEGER NOT NULL CHECK (stake BETWEEN 1 AND 2147483647),"
    " seed INTEGER NOT NULL,"                   // the 64 bits of the shuffle's seed
    " deck TEXT NOT NULL, deal TEXT NOT NULL,"  // cards as \"13H 6P ...\"
    " player_down TEXT NOT NULL, player_up TEXT NOT NULL,"
    " player_boom INTEGER NOT NULL CHECK (player_boom IN (0, 1)),"
    " down1 TEXT NOT NULL, up1 TEXT NOT NULL, waters1 INTEGER,"  // waters: NULL until the opponent is opened
    " down2 TEXT NOT NULL, up2 TEXT NOT NULL, waters2 INTEGER,"
    " down3 TEXT NOT NULL, up3 TEXT NOT NULL, waters3 INTEGER,"
    " money_before INTEGER NOT NULL CHECK (money_before BETWEEN -2147483648 AND 2147483647),"
    " money_after INTEGER NOT NULL CHECK (money_after BETWEEN -2147483648 AND 2147483647),"
    " best_up TEXT, expected_chosen REAL, expected_best REAL,"  // the hint, once known
    " moved1 INTEGER, moved2 INTEGER, moved3 INTEGER"           // riel moved: NULL until settled
    ") STRICT";
// The riel each settlement moved came after the first tables: a file from
// then gains the columns, and a program from then, which names the columns
// it writes, leaves them NULL, read as the waters times the stake.
constexpr std::array<const char*, 3> kMovedColumns{"moved1", "moved2", "moved3"};
// The check on id allows no second row, so the totals have one home. The version in that row is
// what Inspect goes by to tell whose tables these are.
constexpr const char* kCreateFolded =
    "CREATE TABLE games_folded (id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL,"
    " games INTEGER NOT NULL, won INTEGER NOT NULL, lost INTEGER NOT NULL, drawn INTEGER NOT NULL,"
    " net INTEGER NOT NULL, biggest_win INTEGER NOT NULL, biggest_loss INTEGER NOT NULL,"
    " booms INTEGER NOT NULL, hinted INTEGER NOT NULL, best_chosen INTEGER NOT NULL) STRICT";
// Fills the columns by position: the id, the version, then ten zeros for the ten totals. A new
// column in games_folded needs a value here too.
constexpr const char* kCreateFoldedRow = "INSERT INTO games_folded VALUES (1, ?1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";

// Insert, Update and Select are all built from this list, and BindRecord and ReadRecord walk it by
// position. A column added or moved here has to be added or moved in both of them, and
// kColumnCount has to match.
constexpr const char* kColumns =
    "played_at, stake, seed, deck, deal, player_down, player_up, player_boom,"
    " down1, up1, waters1, down2, up2, waters2, down3, up3, waters3,"
    " money_before, money_after, best_up, expected_chosen, expected_best, moved1, moved2, moved3";
constexpr int kColumnCount = 25;

// A game's result in riel: its net waters times its stake.
constexpr const char* kResult = "(ifnull(waters1, 0) + ifnull(waters2, 0) + ifnull(waters3, 0)) * stake";
// The riel a game moved: each settlement's, or its waters times the stake in
// a row kept before the settlements were.
constexpr const char* kMoved =
    "(ifnull(moved1, ifnull(waters1, 0) * stake) + ifnull(moved2, ifnull(waters2, 0) * stake)"
    " + ifnull(moved3, ifnull(waters3, 0) * stake))";

// Newest reads these six columns by position. The result is worked out in SQL, so a list needs
// neither the cards nor the rest of the row.
std::string NewestSql() {
  return std::string("SELECT number, played_at, stake, ") + kResult +
         ", money_before, money_after FROM games ORDER BY number DESC LIMIT ?1";
}

// The totals of the games up to number ?1, in the order of HistoryTotals:
// the money they moved, and how each settlement went.
std::string TotalsSql() {
  // A comparison with NULL gives NULL, which ifnull turns into 0, so an opponent not opened counts
  // as neither won, lost nor drawn. Waters of 3, -2 and NULL at a stake of 100, with nothing in
  // the moved columns, give one won, one lost, none drawn and a result of 100. The outer max and
  // min hold the best game at 0 or above and the worst at 0 or below, also when there are no
  // games.
  return std::string("WITH g AS (SELECT ") + kMoved +
         " AS result,"
         " ifnull(waters1 > 0, 0) + ifnull(waters2 > 0, 0) + ifnull(waters3 > 0, 0) AS won,"
         " ifnull(waters1 < 0, 0) + ifnull(waters2 < 0, 0) + ifnull(waters3 < 0, 0) AS lost,"
         " ifnull(waters1 = 0, 0) + ifnull(waters2 = 0, 0) + ifnull(waters3 = 0, 0) AS drawn,"
         " player_boom, expected_chosen IS NOT NULL AND expected_best IS NOT NULL AS hinted,"
         " ifnull(expected_chosen >= expected_best, 0) AS best"
         // A row whose sums pass 64 bits (SQLite makes them REAL) is left
         // out, as reading it leaves it out.
         " FROM games WHERE number <= ?1 AND typeof(" +
         kMoved + ") = 'integer' AND typeof(" + kResult + ") = 'integer')"
         " SELECT count(*), ifnull(sum(won), 0), ifnull(sum(lost), 0), ifnull(sum(drawn), 0), ifnull(sum(result), 0),"
         " max(ifnull(max(result), 0), 0), min(ifnull(min(result), 0), 0), ifnull(sum(player_boom), 0),"
         " ifnull(sum(hinted), 0), ifnull(sum(best), 0) FROM g";
}
constexpr const char* kFolded =
    "SELECT games, won, lost, drawn, net, biggest_win, biggest_loss, booms, hinted, best_chosen"
    " FROM games_folded WHERE id = 1";
// The parameters follow the order of Fields, as do the columns of kFolded and TotalsSql. A
// different order in one of them would put totals under the wrong names without an error.
constexpr const char* kSetFolded =
    "UPDATE games_folded SET games = ?1, won = ?2, lost = ?3, drawn = ?4, net = ?5, biggest_win = ?6,"
    " biggest_loss = ?7, booms = ?8, hinted = ?9, best_chosen = ?10 WHERE id = 1";
constexpr const char* kCount = "SELECT count(*) FROM games";
// SQLite changes this number when another connection has changed the file, but not for changes
// made on this one. Fold uses it to know whether its own row count still holds.
constexpr const char* kDataVersion = "PRAGMA data_version";
constexpr const char* kFoldPoint = "SELECT number FROM games ORDER BY number LIMIT 1 OFFSET ?1";
constexpr const char* kDrop = "DELETE FROM games WHERE number <= ?1";
constexpr const char* kHint =
    "UPDATE games SET best_up = ?1, expected_chosen = ?2, expected_best = ?3 WHERE number = ?4";

// As the upper bound for TotalsSql this takes in the whole table.
constexpr std::int64_t kEveryNumber = std::numeric_limits<std::int64_t>::max();

// Leaves out the number, so that SQLite assigns it, and makes the list "?1, ?2, ... ?25".
std::string Insert() {
  std::string sql = std::string("INSERT INTO games (") + kColumns + ") VALUES (";
  for (int i = 1; i <= kColumnCount; ++i) sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
  return sql + ")";
}

// Cuts kColumns at its commas, trims the leading space of each name and numbers the names as
// Insert does, giving "played_at = ?1, stake = ?2" and so on. The same BindRecord thus serves both
// statements, and the game's number comes after the columns as ?26.
std::string Update() {
  std::string sql = "UPDATE games SET ";
  std::string columns = kColumns;
  int i = 1;
  for (std::size_t start = 0; start < columns.size(); ++i) {
    std::size_t end = columns.find(',', start);
    if (end == std::string::npos) end = columns.size();
    std::string name = columns.substr(start, end - start);
    name.erase(0, name.find_first_not_of(' '));
    sql += (i > 1 ? ", " : "") + name + " = ?" + std::to_string(i);
    start = end + 1;
  }
  return sql + " WHERE number = ?" + std::to_string(kColumnCount + 1);
}

// With the number in front as column 0, a column's index here equals its parameter number in
// Insert: stake is column 2 and ?2.
std::string Select(const char* where) { return std::string("SELECT number, ") + kColumns + " FROM games " + where; }

// Returns a copy, because SQLite may overwrite its message on the next call. It has to be taken
// before anything else is done on the connection.
std::string ErrorText(sqlite3* db) { return sqlite3_errmsg(db); }

// The totals' fields, in the order of the statements' columns and parameters.
constexpr int kTotalsFields = 10;
// The pointers lead into `t`, so it must outlive the array. BindTotals takes its totals by value
// to have an object of its own to point into.
std::array<std::int64_t*, kTotalsFields> Fields(HistoryTotals& t) {
  return {&t.games,      &t.won,         &t.lost,  &t.drawn,  &t.net,
          &t.biggestWin, &t.biggestLoss, &t.booms, &t.hinted, &t.bestChosen};
}
HistoryTotals ReadTotals(sqlite3_stmt* s) {
  HistoryTotals t;
  int i = 0;
  // Columns count from 0 but parameters from 1, hence i++ here and ++i in BindTotals.
  for (std::int64_t* field : Fields(t)) *field = sqlite3_column_int64(s, i++);
  return t;
}
void BindTotals(sqlite3_stmt* s, HistoryTotals t) {
  int i = 0;
  for (std::int64_t* field : Fields(t)) sqlite3_bind_int64(s, ++i, *field);
}

void BindText(sqlite3_stmt* s, int i, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once. BindCards passes a temporary string that
  // is gone before the statement runs.
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void BindCards(sqlite3_stmt* s, int i, const std::vector<rules::Card>& cards) {
  BindText(s, i, rules::CardCodes(cards));
}
void BindOptional(sqlite3_stmt* s, int i, const std::optional<int>& value) {
  if (value) sqlite3_bind_int(s, i, *value);
  else sqlite3_bind_null(s, i);
}
void BindOptional(sqlite3_stmt* s, int i, const std::optional<double>& value) {
  if (value) sqlite3_bind_double(s, i, *value);
  else sqlite3_bind_null(s, i);
}

void BindOptional(sqlite3_stmt* s, int i, const std::optional<std::int64_t>& value) {
  if (value) sqlite3_bind_int64(s, i, *value);
  else sqlite3_bind_null(s, i);
}

// Binds the record's columns as ?1 to ?25, in the order of kColumns.
void BindRecord(sqlite3_stmt* s, const GameRecord& r) {
  // Each of the 25 parameters is bound on every call, NULL included. A reset does not clear old
  // bindings, so one skipped here could carry over a value from the record written before.
  int i = 0;
  sqlite3_bind_int64(s, ++i, r.playedAt);
  sqlite3_bind_int(s, ++i, r.stake);
  sqlite3_bind_int64(s, ++i, static_cast<std::int64_t>(r.seed));  // all 64 bits, read back unsigned
  BindCards(s, ++i, r.deck);
  BindCards(s, ++i, r.deal);
  BindCards(s, ++i, r.player.down);
  BindCards(s, ++i, r.player.up);
  sqlite3_bind_int(s, ++i, r.playerBoom ? 1 : 0);
  for (int o = 0; o < GameRecord::kOpponents; ++o) {
    BindCards(s, ++i, r.opponents[static_cast<std::size_t>(o)].down);
    BindCards(s, ++i, r.opponents[static_cast<std::size_t>(o)].up);
    BindOptional(s, ++i, r.waters[static_cast<std::size_t>(o)]);
  }
  sqlite3_bind_int(s, ++i, r.moneyBefore);
  sqlite3_bind_int(s, ++i, r.moneyAfter);
  // No cards means that the hint is not known, which the table keeps as NULL. ReadRecord turns
  // that NULL back into an empty list.
  if (r.bestUp.empty()) sqlite3_bind_null(s, ++i);
  else BindCards(s, ++i, r.bestUp);
  BindOptional(s, ++i, r.expectedChosen);
  BindOptional(s, ++i, r.expectedBest);
  for (const std::optional<std::int64_t>& moved : r.moved) BindOptional(s, ++i, moved);
}

// Reads the columns of a row as the record's types, noting the first one
// that is not what the table promises (a file written by something else).
class RowReader {
 public:
  explicit RowReader(sqlite3_stmt* s) : s_(s) {}

  // A wrong type is noted but a value is still returned, the one SQLite converts to, so that a row
  // can be read through without a check at each column. The caller must look at problem() before
  // using what was read.
  std::int64_t Int64(int column) {
    if (sqlite3_column_type(s_, column) != SQLITE_INTEGER) Bad(column);
    return sqlite3_column_int64(s_, column);
  }
  int Int(int column) {
    const std::int64_t value = Int64(column);
    // A value of 3000000000 is an integer to SQLite but does not fit an int, so it is noted as
    // wrong before the cast narrows it.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Bad(column);
    return static_cast<int>(value);
  }
  std::optional<int> OptionalInt(int column) {
    if (sqlite3_column_type(s_, column) == SQLITE_NULL) return std::nullopt;
    return Int(column);
  }
  std::optional<std::int64_t> OptionalInt64(int column) {
    if (sqlite3_column_type(s_, column) == SQLITE_NULL) return std::nullopt;
    return Int64(column);
  }
  std::optional<double> OptionalReal(int column) {
    const int type = sqlite3_column_type(s_, column);
    if (type == SQLITE_NULL) return std::nullopt;
    // A whole number is accepted as well, since it converts to a double without trouble.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) Bad(column);
    return sqlite3_column_double(s_, column);
  }
  // Returns an empty list both for a NULL that is allowed and for a column that is wrong; only the
  // second leaves a problem behind.
  std::vector<rules::Card> Cards(int column, bool may_be_null = false) {
    const int type = sqlite3_column_type(s_, column);
    if (may_be_null && type == SQLITE_NULL) return {};
    if (type != SQLITE_TEXT) {
      Bad(column);
      return {};
    }
    // The text is asked for before its size, as the call may convert the value and the size then
    // belongs to the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    const int size = sqlite3_column_bytes(s_, column);
    std::optional<std::vector<rules::Card>> cards =
        rules::ParseCardCodes(std::string_view(text ? text : "", static_cast<std::size_t>(size)));
    if (!cards) {
      Bad(column);
      return {};
    }
    return std::move(*cards);
  }

  // The first column found wrong, or empty.
  const std::string& problem() const { return problem_; }

 private:
  // Keeps only the first fault, worded to fit into ReadRecord's log line, as in "its stake is not
  // what it should be".
  void Bad(int column) {
    if (problem_.empty())
      problem_ = std::string("its ") + sqlite3_column_name(s_, column) + " is not what it should be";
  }

  sqlite3_stmt* s_;
  std::string problem_;
};

}  // namespace

bool HistoryTable::Error::tables_at_fault() const {
  // The low byte is the primary result code, so the extended kinds of a failure count too: a
  // failed CHECK is 275, and 275 & 0xff is 19, SQLITE_CONSTRAINT. FileAtFault gets the code whole.
  switch (code_ & 0xff) {
    case SQLITE_CONSTRAINT:  // checks that are not ours
    case SQLITE_MISMATCH:
    case SQLITE_RANGE: return true;
    default: return sqlite::FileAtFault(code_);
  }
}

// Tells apart no tables at all, tables of this version, tables of a newer one, and anything else
// under these names. Only failures that say nothing about the tables themselves are thrown, so
// that a passing trouble is not taken for a foreign file.
HistoryTable::Found HistoryTable::Inspect(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (const int rc = sqlite3_prepare_v2(
          db, "SELECT name, type FROM sqlite_schema WHERE name IN ('games', 'games_folded')", -1, &raw, nullptr);
      rc != SQLITE_OK)
    throw Error("cannot look for the record of games: " + ErrorText(db), rc);
  sqlite::Statement objects(raw);
  std::set<std::string> tables;
  bool anything = false;
  int rc;
  while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
    // Set for an object of any type, since a view or an index named "games" would also stand in
    // the way of Create. Only real tables go into the set.
    anything = true;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 1));
    if (name && type && std::string(type) == "table") tables.insert(name);
  }
  if (rc != SQLITE_DONE) throw Error("cannot look for the record of games: " + ErrorText(db), rc);
  if (!anything) return Found::Nothing;
  if (tables.count("games_folded") == 0) return Found::Other;
  raw = nullptr;
  // A games_folded that does not even have these columns was made by something else, so a failure
  // to prepare is an answer here and not an error.
  if (sqlite3_prepare_v2(db, "SELECT version FROM games_folded WHERE id = 1", -1, &raw, nullptr) != SQLITE_OK)
    return Found::Other;
  sqlite::Statement version(raw);
  rc = sqlite3_step(version.get());
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE || sqlite::FileAtFault(rc)) return Found::Other;
    throw Error("cannot read the version of the record of games: " + ErrorText(db), rc);
  }
  if (sqlite3_column_type(version.get(), 0) != SQLITE_INTEGER) return Found::Other;
  const std::int64_t found = sqlite3_column_int64(version.get(), 0);
  // Asked before the look for the games table, because a newer version may be laid out
  // differently. An older version falls through to Other.
  if (found > kVersion) return Found::Newer;
  return found == kVersion && tables.count("games") != 0 ? Found::Ours : Found::Other;
}

// Expects neither name to be taken, as the statements have no IF NOT EXISTS. The version row goes
// in last, and without it Inspect answers Other.
void HistoryTable::Create(sqlite3* db) {
  for (const char* sql : {kCreateGames, kCreateFolded})
    if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
      throw Error("cannot make the record of games: " + ErrorText(db), rc);
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, kCreateFoldedRow, -1, &raw, nullptr);
  sqlite::Statement row(raw);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int(row.get(), 1, kVersion);
    rc = sqlite3_step(row.get());
  }
  // A finished insert ends with SQLITE_DONE. If the prepare failed, its code is still in `rc` and
  // is thrown here.
  if (rc != SQLITE_DONE && rc != SQLITE_OK) throw Error("cannot make the record of games: " + ErrorText(db), rc);
}

// Adds whichever moved columns are lacking and leaves the others alone, so running it again
// changes nothing. It must come before the constructor, whose statements name these columns. Rows
// already there get NULL, which ReadRecord and kMoved read as the waters times the stake.
void HistoryTable::Upgrade(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (const int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('games')", -1, &raw, nullptr);
      rc != SQLITE_OK)
    throw Error("cannot read the shape of the record of games: " + ErrorText(db), rc);
  sqlite::Statement columns(raw);
  std::set<std::string> found;
  int rc;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
    if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0))) found.insert(name);
  if (rc != SQLITE_DONE) throw Error("cannot read the shape of the record of games: " + ErrorText(db), rc);
  columns.reset();
  for (const char* column : kMovedColumns) {
    if (found.count(column) != 0) continue;
    const std::string add = std::string("ALTER TABLE games ADD COLUMN ") + column + " INTEGER";
    if (rc = sqlite3_exec(db, add.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
      throw Error("cannot add to the record of games: " + ErrorText(db), rc);
  }
}

// Frees both names for Create. With a suffix of "7" the table games becomes games_broken_7. The
// suffix goes into quoted SQL as it is, so it must hold no quote marks, and it must be new each
// time, as a rename to a name in use fails.
void HistoryTable::MoveAside(sqlite3* db, const std::string& suffix) {
  for (const char* name : {"games", "games_folded"}) {
    // Names of the file's own objects and our suffix: nothing from outside
    // goes into this SQL but the suffix, which the caller makes.
    const std::string aside = std::string(name) + "_broken_" + suffix;
    const std::string sql = "SELECT type FROM sqlite_schema WHERE name = '" + std::string(name) + "'";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    sqlite::Statement type_of(raw);
    if (rc != SQLITE_OK) throw Error("cannot move the record of games aside: " + ErrorText(db), rc);
    rc = sqlite3_step(type_of.get());
    if (rc == SQLITE_DONE) continue;
    if (rc != SQLITE_ROW) throw Error("cannot move the record of games aside: " + ErrorText(db), rc);
    const auto* type_text = reinterpret_cast<const char*>(sqlite3_column_text(type_of.get(), 0));
    const std::string type = type_text ? type_text : "";
    // A table keeps its rows under the new name; a view or an index under
    // the name holds nothing of its own and only stands in the way.
    const std::string change = type == "table" ? "ALTER TABLE \"" + std::string(name) + "\" RENAME TO \"" + aside + "\""
                                               : "DROP " + type + " \"" + std::string(name) + "\"";
    // The query has stopped on its row and is still open, and an open read can make SQLite refuse
    // to change the schema.
    type_of.reset();
    if (rc = sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
      throw Error("cannot move the record of games aside: " + ErrorText(db), rc);
  }
}

// SQLite checks table and column names when a statement is prepared, so tables that do not fit are
// found out here and not in the middle of a game.
HistoryTable::HistoryTable(sqlite3* db, const engine::StoreLog& log) : db_(db), log_(log) {
  insert_ = Prepare(Insert().c_str());
  update_ = Prepare(Update().c_str());
  hint_ = Prepare(kHint);
  find_ = Prepare(Select("WHERE number = ?1").c_str());
  newest_ = Prepare(NewestSql().c_str());
  all_ = Prepare(Select("ORDER BY number").c_str());
  totals_ = Prepare(TotalsSql().c_str());
  folded_ = Prepare(kFolded);
  count_ = Prepare(kCount);
  data_version_ = Prepare(kDataVersion);
  fold_point_ = Prepare(kFoldPoint);
  fold_ = Prepare(kSetFolded);
  drop_ = Prepare(kDrop);
}

sqlite::Statement HistoryTable::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
  sqlite::Statement statement(raw);
  if (rc != SQLITE_OK) throw Error("the record of games cannot be used: " + ErrorText(db_), rc);
  return statement;
}

// Takes the message and the code from the connection, so it must be called right after the call
// that failed. `doing` completes the sentence: "save to" gives "cannot save to the record of
// games".
void HistoryTable::Fail(const char* doing) const {
  throw Error(std::string("cannot ") + doing + " the record of games: " + ErrorText(db_),
              sqlite3_extended_errcode(db_));
}

// For statements that return no rows; a row would count as a failure too.
void HistoryTable::Step(sqlite3_stmt* statement, const char* doing) const {
  if (sqlite3_step(statement) != SQLITE_DONE) Fail(doing);
}

// A record without a number is inserted and given one; any other is written over its own row. If
// that row has been folded away, the update matches nothing and ends without an error.
void HistoryTable::Write(GameRecord& record) {
  const bool insert = record.number <= 0;
  sqlite3_stmt* statement = insert ? insert_.get() : update_.get();
  sqlite::ResetOnExit reset(statement);
  BindRecord(statement, record);
  if (!insert) sqlite3_bind_int64(statement, kColumnCount + 1, record.number);
  Step(statement, "save to");
  // SQLite keeps this number for the connection until its next insert, so it is read at once. With
  // it set, the next Write of the same record updates the row and adds no second one.
  if (insert) record.number = sqlite3_last_insert_rowid(db_);
}

void HistoryTable::SaveHint(const GameRecord& record) {
  // Touches only the three hint columns, so money and waters settled in the meantime stay as they
  // are.
  sqlite::ResetOnExit reset(hint_.get());
  if (record.bestUp.empty()) sqlite3_bind_null(hint_.get(), 1);
  else BindCards(hint_.get(), 1, record.bestUp);
  BindOptional(hint_.get(), 2, record.expectedChosen);
  BindOptional(hint_.get(), 3, record.expectedBest);
  sqlite3_bind_int64(hint_.get(), 4, record.number);
  Step(hint_.get(), "save the hint to");
}

// Meant to run once after each insert, because the cached count goes up by one on every call. The
// rows are counted afresh only on the first call or when another connection has changed the file.
void HistoryTable::Fold(int keep) {
  const std::int64_t version = StepInt64(data_version_.get(), "count");
  if (rows_ && version == rows_version_) ++*rows_;  // the game just added
  else rows_ = StepInt64(count_.get(), "count");
  rows_version_ = version;
  if (*rows_ <= keep) return;
  // The oldest games beyond the newest `keep`, counted from the oldest end:
  // as many rows are read as are folded.
  std::int64_t last = 0;
  {
    sqlite::ResetOnExit reset(fold_point_.get());
    // The offset counts from 0. With 10005 rows and 10000 to keep it is 4, which finds the fifth
    // oldest game; that one and the four before it are folded.
    sqlite3_bind_int64(fold_point_.get(), 1, *rows_ - keep - 1);
    if (sqlite3_step(fold_point_.get()) != SQLITE_ROW) Fail("fold");
    last = sqlite3_column_int64(fold_point_.get(), 0);
  }
  // Added up while the games are still in the table. Storing the sum and deleting the rows belong
  // in one transaction, since stopping between them would count these games twice.
  const HistoryTotals folded = Folded().With(TotalsUpTo(last));
  {
    sqlite::ResetOnExit reset(fold_.get());
    BindTotals(fold_.get(), folded);
    Step(fold_.get(), "fold");
  }
  sqlite::ResetOnExit reset(drop_.get());
  sqlite3_bind_int64(drop_.get(), 1, last);
  Step(drop_.get(), "fold");
  *rows_ = keep;
}

std::int64_t HistoryTable::StepInt64(sqlite3_stmt* statement, const char* doing) const {
  sqlite::ResetOnExit reset(statement);
  if (sqlite3_step(statement) != SQLITE_ROW) Fail(doing);
  // The value is read before the guard resets the statement on the way out, after which the row is
  // gone.
  return sqlite3_column_int64(statement, 0);
}

// Reads a row made by Select, column by column in the order BindRecord writes. The first fault
// anywhere drops the whole game, so a record is returned complete or not at all.
std::optional<GameRecord> HistoryTable::ReadRecord(sqlite3_stmt* s) const {
  RowReader row(s);
  GameRecord r;
  int i = 0;
  r.number = row.Int64(i++);
  r.playedAt = row.Int64(i++);
  r.stake = row.Int(i++);
  r.seed = static_cast<std::uint64_t>(row.Int64(i++));
  r.deck = row.Cards(i++);
  r.deal = row.Cards(i++);
  r.player.down = row.Cards(i++);
  r.player.up = row.Cards(i++);
  r.playerBoom = row.Int(i++) != 0;
  for (int o = 0; o < GameRecord::kOpponents; ++o) {
    r.opponents[static_cast<std::size_t>(o)].down = row.Cards(i++);
    r.opponents[static_cast<std::size_t>(o)].up = row.Cards(i++);
    r.waters[static_cast<std::size_t>(o)] = row.OptionalInt(i++);
  }
  r.moneyBefore = row.Int(i++);
  r.moneyAfter = row.Int(i++);
  r.bestUp = row.Cards(i++, true);
  r.expectedChosen = row.OptionalReal(i++);
  r.expectedBest = row.OptionalReal(i++);
  for (std::size_t o = 0; o < r.moved.size(); ++o) {
    // Waters of -3 at a stake of 500 with no recorded move read as -1500. An opponent not opened
    // has no waters either and stays without a move.
    r.moved[o] = row.OptionalInt64(i++);
    // Two ints: their product is exact in 64 bits.
    if (!r.moved[o] && r.waters[o]) r.moved[o] = std::int64_t{*r.waters[o]} * r.stake;
  }
  std::string problem = row.problem();
  // Every figure shown or exported of the game is one of these sums.
  if (problem.empty() && (!r.Result() || !r.Moved())) problem = "its waters add up past what can be counted";
  if (problem.empty()) return r;
  const std::int64_t number = sqlite3_column_int64(s, 0);
  // The set remembers the games already reported, so reading the history again does not repeat the
  // line in the log.
  if (log_ && reported_.insert(number).second)
    log_("History: game " + std::to_string(number) + " cannot be read (" + problem + "); it is left out");
  return std::nullopt;
}

// Returns nothing both when there is no such game and when its row cannot be read; a failure of
// the database itself is thrown.
std::optional<GameRecord> HistoryTable::Find(std::int64_t number) const {
  sqlite::ResetOnExit reset(find_.get());
  sqlite3_bind_int64(find_.get(), 1, number);
  const int rc = sqlite3_step(find_.get());
  if (rc == SQLITE_ROW) return ReadRecord(find_.get());
  if (rc != SQLITE_DONE) Fail("read");
  return std::nullopt;
}

std::vector<GameLine> HistoryTable::Newest(int count) const {
  sqlite::ResetOnExit reset(newest_.get());
  sqlite3_bind_int(newest_.get(), 1, count);
  std::vector<GameLine> lines;
  int rc;
  while ((rc = sqlite3_step(newest_.get())) == SQLITE_ROW) {
    // A new reader for each row, so that one bad row does not spoil those after it. Bad rows are
    // skipped and not replaced, so the list may be shorter than `count`.
    RowReader row(newest_.get());
    GameLine line{.number = row.Int64(0),
                  .playedAt = row.Int64(1),
                  .stake = row.Int(2),
                  .result = row.Int64(3),
                  .moneyBefore = row.Int(4),
                  .moneyAfter = row.Int(5)};
    if (row.problem().empty()) lines.push_back(line);
  }
  if (rc != SQLITE_DONE) Fail("read");
  return lines;
}

HistoryTotals HistoryTable::TotalsUpTo(std::int64_t last) const {
  sqlite::ResetOnExit reset(totals_.get());
  sqlite3_bind_int64(totals_.get(), 1, last);
  // A query of sums gives one row even for an empty table, so anything else is a failure.
  if (sqlite3_step(totals_.get()) != SQLITE_ROW) Fail("add up");
  return ReadTotals(totals_.get());
}

HistoryTotals HistoryTable::Folded() const {
  sqlite::ResetOnExit reset(folded_.get());
  const int rc = sqlite3_step(folded_.get());
  if (rc == SQLITE_ROW) return ReadTotals(folded_.get());
  if (rc != SQLITE_DONE) Fail("add up");
  // Without its row the folded part counts as zeros, so the totals still cover the games in the
  // table.
  return {};
}

// Fold moves games from the second part to the first, so this sum stays the same across a fold.
HistoryTotals HistoryTable::Totals() const { return Folded().With(TotalsUpTo(kEveryNumber)); }

// Hands over one record at a time, with the statement open while `visit` runs. `visit` must
// therefore not call ForEach on the same table, which would restart the statement under this loop.
void HistoryTable::ForEach(const std::function<void(const GameRecord&)>& visit) const {
  sqlite::ResetOnExit reset(all_.get());
  int rc;
  while ((rc = sqlite3_step(all_.get())) == SQLITE_ROW)
    if (std::optional<GameRecord> record = ReadRecord(all_.get())) visit(*record);
  if (rc != SQLITE_DONE) Fail("read");
}

}  // namespace store
