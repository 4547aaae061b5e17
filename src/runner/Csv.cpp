/*
 * Builds one CSV row ending in CRLF, quoting only fields that hold a comma, a quote or a line
 * break.
 */
#include "runner/Csv.h"

namespace runner {
namespace {

std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // Inner quotes are doubled: a"b is written as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += Field(fields[i]);
  }
  return row + "\r\n";
}

}  // namespace runner
