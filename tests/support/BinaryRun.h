#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ScriptErrors.h"
#include "support/TempFolder.h"

namespace testing_support {

// What one run of the real program printed.
struct BinaryRun {
  int status = -1;               // exit status; -1 when it did not exit by itself
  std::vector<std::string> out;  // standard output, a line each
  std::vector<std::string> err;  // standard error, a line each

  // The lines of standard output that are JSON objects (the dumps).
  std::vector<nlohmann::json> dumps() const;
};

// The first element named `name` in a dump's element tree (its "elements"
// or "persistent"), depth first; null when there is none.
const nlohmann::json* FindElement(const nlohmann::json& elements, const std::string& name);

// What the table's results in `dump` paid the player, summed over the
// opponents settled: net waters times the stake of each.
long Winnings(const nlohmann::json& dump);

// Runs the real program (its path is in FIVECARD_BIN, which ctest sets)
// headless on `script`, with `options` and its saved data in `folder`/data.
// The test fails on any error of the run but those it expects.
BinaryRun RunFivecard(const TempFolder& folder, const std::string& options, const std::string& script,
                      const ExpectedErrors& expected = {});

}  // namespace testing_support
