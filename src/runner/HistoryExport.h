#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "store/GameHistory.h"

namespace runner {

// The kept games as CSV (RFC 4180): a header row, then one game a row, the
// oldest first, lines ending in CRLF. The columns are in docs/automation.md.
// Returns the number of games written.
std::size_t WriteHistoryCsv(const store::GameHistory& history, std::ostream& out);

// Writes the games kept in the store of `data_dir` to the file at `path`
// and returns the exit status: 0 when written, 2 for a path that cannot be
// written to (named on `errors`), 1 when writing failed on the way. The
// file is written beside its place and moved there once whole, so that a
// failure leaves what was there; a path that is no plain file (a folder, a
// link, a device) or is the store itself is refused.
int ExportHistory(const std::string& data_dir, const std::string& path, std::ostream& out, std::ostream& errors);

}  // namespace runner
