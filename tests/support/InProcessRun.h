#pragma once

#include <string>

#include "runner/App.h"
#include "support/BinaryRun.h"

namespace testing_support {

// Runs the automation runner in this process, so that the sanitizers see
// every handler a script reaches, on `script` with `options` (headless). The
// test fails on any error of the run but those it expects.
BinaryRun RunInProcess(runner::AppOptions options, const std::string& script, const ExpectedErrors& expected = {});

}  // namespace testing_support
