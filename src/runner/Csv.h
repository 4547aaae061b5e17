#pragma once

#include <string>
#include <vector>

namespace runner {

// One row of CSV as RFC 4180 writes it: fields separated by commas, a field
// holding a comma, a quote or a line break quoted (its quotes doubled), and
// the line ended by CRLF.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace runner
