#include "platform/engine/Log.h"

#include <algorithm>
#include <iostream>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
// One entry is one line: a line break inside the text would break readers
// that take the log line by line.
std::string OneLine(std::string_view line) {
  std::string text(line);
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}
}  // namespace

void Log::Write(std::string_view line) {
  std::string text = OneLine(line);
  if (echo_) std::cerr << text << '\n';
  recent_.Add(std::move(text));
}

std::vector<std::string> Log::Since(std::uint64_t mark) const {
  const std::uint64_t first_kept = recent_.firstKept();
  const std::uint64_t from = std::max(mark, first_kept) - first_kept;
  if (from >= recent_.size()) return {};
  return {recent_.begin() + static_cast<std::ptrdiff_t>(from), recent_.end()};
}

bool Log::Contains(std::string_view line) const {
  return std::find(recent_.begin(), recent_.end(), line) != recent_.end();
}

void LogLine(std::string_view line) {
  if (Engine::HasCurrent()) {
    Engine::Current().log().Write(line);
    return;
  }
  std::cerr << OneLine(line) << '\n';
}

}  // namespace engine
