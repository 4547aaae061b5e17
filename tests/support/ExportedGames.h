#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace testing_support {

// The rows of a CSV file as Python's csv module reads them.
nlohmann::json ReadCsvWithPython(const std::string& path);

// One exported game: its fields by column name.
using ExportedGame = std::map<std::string, std::string>;

// Every game kept in `folder`/data, as the real program's --export-history
// writes them (the run must succeed).
std::vector<ExportedGame> ExportGames(const TempFolder& folder);

// A field of an exported game as a number.
long long Field(const ExportedGame& game, const std::string& column);

}  // namespace testing_support
