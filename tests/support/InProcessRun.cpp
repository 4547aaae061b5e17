/*
 * Feeds the script to the runner through string streams and fills the same BinaryRun as a separate
 * process would, except that the status is RunHeadless's own return value.
 */
#include "support/InProcessRun.h"

#include <sstream>

namespace testing_support {

BinaryRun RunInProcess(runner::AppOptions options, const std::string& script, const ExpectedErrors& expected) {
  options.headless = true;
  std::istringstream commands(script);
  std::ostringstream out;
  std::ostringstream errors;
  BinaryRun run;
  run.status = runner::RunHeadless(options, commands, out, errors);
  run.out = SplitLines(out.str());
  run.err = SplitLines(errors.str());
  CheckScriptErrors(run.err, expected, "the runner on " + options.screen);
  return run;
}

}  // namespace testing_support
