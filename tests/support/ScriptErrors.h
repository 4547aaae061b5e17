#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The errors a script is meant to cause, each named by a part of its line:
// "tap: 'stake8' is not on the screen".
using ExpectedErrors = std::vector<std::string>;

// A script's errors are only logged, and the run still ends well: a tap on a
// hidden element did nothing, and a test that reads only the dumps would not
// know. This fails the running test on every "error:" line of `err` that
// holds none of `expected`, and on every expected error that no line holds.
// `what` names the run in the failure.
void CheckScriptErrors(const std::vector<std::string>& err, const ExpectedErrors& expected, const std::string& what);

// The lines of `text`.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace testing_support
