#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/RecentList.h"

namespace engine {

// The engine's log: single lines, echoed to standard error unless turned
// off. The most recent lines are kept for tests and the automation runner to
// read; older ones are only counted, so a long session holds a bounded
// amount of log in memory.
class Log {
 public:
  static constexpr std::size_t kKeptLines = 256;

  void Write(std::string_view line);
  // The kept lines, oldest first.
  std::vector<std::string> lines() const { return {recent_.begin(), recent_.end()}; }
  // Every line written, kept or not.
  std::uint64_t written() const { return recent_.total(); }
  // The kept lines among those written after the first `mark` (a value of
  // written() taken earlier).
  std::vector<std::string> Since(std::uint64_t mark) const;
  // Whether a kept line is exactly `line`.
  bool Contains(std::string_view line) const;
  void set_echo(bool echo) { echo_ = echo; }

 private:
  RecentList<std::string> recent_{kKeptLines};
  bool echo_ = true;
};

// The one way to log: a line to the running engine's log, or to standard
// error when no engine runs (tools, tests of code without an engine).
void LogLine(std::string_view line);

}  // namespace engine
