#pragma once

#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ScriptErrors.h"

namespace testing_support {

// The real program (FIVECARD_BIN) running headless on `data_dir` with
// `options`, while the test goes on: commands go to its standard input as
// the test sends them; what it prints goes to files, so that a busy test
// never holds it up. Killed when it is dropped still running; the test then
// fails on any error it printed but those it expects.
class FivecardProcess {
 public:
  FivecardProcess(const std::string& data_dir, const std::vector<std::string>& options, const std::string& out_file,
                  const std::string& err_file, ExpectedErrors expected = {});
  ~FivecardProcess();
  FivecardProcess(const FivecardProcess&) = delete;
  FivecardProcess& operator=(const FivecardProcess&) = delete;

  // Sends script lines (each ending in a newline).
  void Send(const std::string& lines);
  // Waits until the program has printed `count` dumps in all; false when it
  // ended or `timeout` passed first.
  bool WaitForDumps(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(120));
  // Ends its input and waits for it to end; returns its exit status (-1 when
  // a signal ended it).
  int Finish();

  std::vector<nlohmann::json> dumps() const;
  std::string errors() const;

 private:
  pid_t pid_ = -1;   // -1 once it has been waited for
  int status_ = -1;  // its wait status, once it ended
  int input_ = -1;
  std::string out_file_;
  std::string err_file_;
  ExpectedErrors expected_;
};

}  // namespace testing_support
