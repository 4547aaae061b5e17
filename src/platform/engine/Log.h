#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: single lines, kept in memory (tests read them) and echoed
// to standard error unless turned off.
class Log {
 public:
  void Write(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view line) const;
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = true;
};

}  // namespace engine
