#include "store/ValuesCopy.h"

#include <charconv>
#include <sstream>

#include "platform/engine/Files.h"
#include "platform/engine/OutputFile.h"

namespace store::values_copy {
namespace {

constexpr const char* kHeader = "fivecard values 1";
constexpr const char* kEnd = "end ";

// A whole decimal number of `text`, or nothing.
template <class Int>
std::optional<Int> Decimal(std::string_view text) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A key the copy can hold on a line of its own.
bool Writable(const std::string& key) { return !key.empty() && key.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::string PathFor(const std::string& store_path) { return store_path + ".values"; }

std::string Write(const std::string& path, const std::map<std::string, int>& values) {
  std::ostringstream text;
  text << kHeader << '\n';
  std::size_t lines = 0;
  // The value first: a key is the rest of its line, whatever it holds.
  for (const auto& [key, value] : values)
    if (Writable(key)) {
      text << value << ' ' << key << '\n';
      ++lines;
    }
  text << kEnd << lines << '\n';
  engine::OutputFile file;
  if (std::string refused = file.Open(path, {}); !refused.empty()) return refused;
  return file.Commit(text.str());
}

std::optional<std::map<std::string, int>> Read(const std::string& path) {
  std::string text;
  try {
    if (!engine::files::Exists(path)) return std::nullopt;
    const std::vector<std::uint8_t> bytes = engine::files::ReadAll(path);
    text.assign(bytes.begin(), bytes.end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return std::nullopt;
  std::map<std::string, int> values;
  while (std::getline(lines, line)) {
    if (line.rfind(kEnd, 0) == 0) {
      const std::optional<std::size_t> count =
          Decimal<std::size_t>(std::string_view(line).substr(std::string_view(kEnd).size()));
      // The count is the last line, and the file ends with it.
      if (!count || *count != values.size() || lines.peek() != std::char_traits<char>::eof() || text.back() != '\n')
        return std::nullopt;
      return values;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::optional<int> value = Decimal<int>(std::string_view(line).substr(0, space));
    std::string key = line.substr(space + 1);
    if (!value || !Writable(key) || !values.emplace(std::move(key), *value).second) return std::nullopt;
  }
  return std::nullopt;  // cut short before its count
}

}  // namespace store::values_copy
