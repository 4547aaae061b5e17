#include "platform/engine/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {

void Log::Write(std::string_view line) {
  // One entry is one line: a line break inside the text would break readers
  // that take the log line by line.
  std::string text(line);
  std::replace(text.begin(), text.end(), '\n', ' ');
  if (echo_) std::cerr << text << '\n';
  lines_.push_back(std::move(text));
}

bool Log::Contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
