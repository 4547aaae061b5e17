/*
 * Has the program export its kept games to a CSV file and reads that back through Python's csv
 * module, a parser separate from the program. ExportGames then pairs each row with the header row
 * to make one map per game, from which Field takes numbers.
 */
#include "support/ExportedGames.h"

#include <cstdio>
#include <stdexcept>

#include "support/BinaryRun.h"

namespace testing_support {

nlohmann::json ReadCsvWithPython(const std::string& path) {
  const std::string command =
      "python3 -c 'import csv, json, sys; print(json.dumps(list(csv.reader(open(sys.argv[1], newline=\"\")))))' '" +
      path + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run python3");
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  if (::pclose(pipe) != 0) throw std::runtime_error("python3 could not read " + path + ": " + text);
  return nlohmann::json::parse(text);
}

std::vector<ExportedGame> ExportGames(const TempFolder& folder) {
  const std::string csv = folder / "exported.csv";
  const BinaryRun run = RunFivecard(folder, "--export-history '" + csv + "'", "");
  if (run.status != 0) throw std::runtime_error("the export failed with status " + std::to_string(run.status));
  const nlohmann::json rows = ReadCsvWithPython(csv);
  std::vector<ExportedGame> games;
  // Row 0 holds the column names. A row shorter than the header leaves its last columns out of the
  // map, and Field throws when asked for one of them.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    ExportedGame game;
    for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
      game[rows[0][c].get<std::string>()] = rows[r][c].get<std::string>();
    games.push_back(std::move(game));
  }
  return games;
}

long long Field(const ExportedGame& game, const std::string& column) {
  const auto it = game.find(column);
  if (it == game.end()) throw std::runtime_error("no column " + column);
  // Text that does not start with a number, such as an empty field, makes stoll throw.
  return std::stoll(it->second);
}

}  // namespace testing_support
