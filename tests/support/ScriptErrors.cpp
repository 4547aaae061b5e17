/*
 * Compares the error lines of a run with those a test expects, and splits output into lines.
 * Failures are added without stopping the test, so one call can report several.
 */
#include "support/ScriptErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace testing_support {

void CheckScriptErrors(const std::vector<std::string>& err, const ExpectedErrors& expected, const std::string& what) {
  std::vector<bool> seen(expected.size(), false);
  for (const std::string& line : err) {
    if (line.rfind("error:", 0) != 0) continue;
    bool named = false;
    // The search goes on after a match, since one line may satisfy several expected errors.
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (line.find(expected[i]) != std::string::npos) named = seen[i] = true;
    if (!named) ADD_FAILURE() << what << ": the script failed where it should not: " << line;
  }
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (!seen[i]) ADD_FAILURE() << what << ": the script should have failed with '" << expected[i] << "'";
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  // A final newline adds no empty line, but blank lines in between are kept.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace testing_support
