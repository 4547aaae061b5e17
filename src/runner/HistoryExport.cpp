/*
 * Writes the kept games to a CSV file for the command line. ExportHistory first claims the output
 * path, then reads the store into a text in memory, and only then commits that text to the file.
 * WriteHistoryCsv does the formatting, one header row and one row of fields per game, and works on
 * any stream. Messages and store log lines go to the error stream, the closing summary to the
 * other.
 */
#include "runner/HistoryExport.h"

#include <charconv>
#include <ctime>
#include <sstream>

#include "platform/engine/Files.h"
#include "platform/engine/OutputFile.h"
#include "rules/CardCode.h"
#include "runner/Csv.h"
#include "runner/OptionChecks.h"
#include "runner/StoreSetup.h"
#include "store/ValuesCopy.h"

namespace runner {
namespace {

void Row(std::ostream& out, const std::vector<std::string>& fields) { out << CsvRow(fields); }

// ISO 8601 text in UTC, so the output does not depend on the machine's time zone: 0 gives
// 1970-01-01T00:00:00Z. A time whose year does not fit std::tm makes gmtime_r return null, and the
// plain number of seconds is written instead.
std::string Utc(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (!gmtime_r(&time, &utc)) return std::to_string(seconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The shortest text that reads back as the same double.
std::string Number(const std::optional<double>& value) {
  // A missing value becomes an empty field, which keeps it distinct from a real 0.
  if (!value) return "";
  // The longest shortest-form double takes 24 characters, so 32 are enough.
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, *value);
  return ec == std::errc() ? std::string(text, end) : "";
}

template <class Int>
std::string Number(const std::optional<Int>& value) {
  return value ? std::to_string(*value) : "";
}

// The names must stay in step with Fields, which fills the columns by position alone: 9 for the
// game and the player, 3 for each of three opponents, 7 for the outcome, then 3 moved amounts and
// their total, 29 in all. A column added here needs its value at the same place there.
const std::vector<std::string>& Header() {
  static const std::vector<std::string> header = {"number",
                                                  "played_at",
                                                  "stake",
                                                  "seed",
                                                  "deck",
                                                  "deal",
                                                  "player_down",
                                                  "player_up",
                                                  "player_boom",
                                                  "opponent1_down",
                                                  "opponent1_up",
                                                  "opponent1_waters",
                                                  "opponent2_down",
                                                  "opponent2_up",
                                                  "opponent2_waters",
                                                  "opponent3_down",
                                                  "opponent3_up",
                                                  "opponent3_waters",
                                                  "net_waters",
                                                  "result",
                                                  "money_before",
                                                  "money_after",
                                                  "best_up",
                                                  "expected_chosen",
                                                  "expected_best",
                                                  "opponent1_moved",
                                                  "opponent2_moved",
                                                  "opponent3_moved",
                                                  "moved"};
  return header;
}

// A kept game reads back only when its sums fit in 64 bits (see
// HistoryTable), so none of these can wrap.
std::vector<std::string> Fields(const store::GameRecord& g) {
  std::vector<std::string> f = {std::to_string(g.number),        Utc(g.playedAt),
                                std::to_string(g.stake),         std::to_string(g.seed),
                                rules::CardCodes(g.deck),        rules::CardCodes(g.deal),
                                rules::CardCodes(g.player.down), rules::CardCodes(g.player.up),
                                g.playerBoom ? "1" : "0"};
  // Three fields per opponent, in the header's order of down, up, waters; a number of opponents
  // other than three would shift the columns after them.
  for (std::size_t o = 0; o < g.opponents.size(); ++o) {
    f.push_back(rules::CardCodes(g.opponents[o].down));
    f.push_back(rules::CardCodes(g.opponents[o].up));
    f.push_back(Number(g.waters[o]));
  }
  for (const std::string& value :
       {std::to_string(g.NetWaters()), Number(g.Result()), std::to_string(g.moneyBefore), std::to_string(g.moneyAfter),
        rules::CardCodes(g.bestUp), Number(g.expectedChosen), Number(g.expectedBest)})
    f.push_back(value);
  for (const std::optional<std::int64_t>& moved : g.moved) f.push_back(Number(moved));
  f.push_back(Number(g.Moved()));
  return f;
}

}  // namespace

// The header is written even when there are no games, and it is not counted in the result.
std::size_t WriteHistoryCsv(const store::GameHistory& history, std::ostream& out) {
  Row(out, Header());
  std::size_t rows = 0;
  history.ForEachGame([&](const store::GameRecord& game) {
    Row(out, Fields(game));
    ++rows;
  });
  return rows;
}

int ExportHistory(const std::string& data_dir, const std::string& path, std::ostream& out, std::ostream& errors) {
  engine::OutputFile file;
  const std::string kept = StoreFilePath(data_dir);
  // Opened before the store is touched, so a bad path is refused without reading anything. The
  // list names the files the output must not replace: the store, the -wal, -shm and -journal files
  // SQLite keeps beside a database, and the values copy.
  if (const std::string refused =
          file.Open(path, {kept, kept + "-wal", kept + "-shm", kept + "-journal", store::values_copy::PathFor(kept)});
      !refused.empty()) {
    errors << "error: --export-history: " << refused << '\n';
    return kUsageError;
  }
  // Collected in memory so that the file gets the whole text in a single commit.
  std::ostringstream csv;
  std::size_t rows = 0;
  // No store yet: nothing is made for the asking, the file has its header.
  if (engine::files::Exists(StoreFilePath(data_dir))) {
    store::OpenedStore opened = OpenGameStore(data_dir);
    // Trouble met while opening is printed first, ahead of what reading the games reports.
    for (const std::string& line : opened.log_lines) errors << line << '\n';
    // What the store meets on the way (a game it cannot read, left out) is said.
    opened.store->AttachLog([&errors](std::string_view line) { errors << line << '\n'; });
    rows = WriteHistoryCsv(*opened.store, csv);
  }
  // WriteHistoryCsv has always put a header in the text, so it is empty only when there was no
  // store file.
  if (csv.str().empty()) Row(csv, Header());
  // The success line comes after the commit, so it is not printed for a file that failed to be
  // written.
  if (const std::string failed = file.Commit(csv.str()); !failed.empty()) {
    errors << "error: --export-history: " << failed << '\n';
    return 1;
  }
  out << "wrote " << rows << " games to " << path << '\n';
  return 0;
}

}  // namespace runner
