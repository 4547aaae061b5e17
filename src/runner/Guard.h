#pragma once

#include <functional>
#include <iosfwd>

namespace runner {

// Runs the program's body and returns its exit status. Whatever escapes it
// (a failure inside a frame, in the window's loop or the automation runner's)
// ends the program with one line on `errors`, "error: ..." , and status 1,
// rather than an abort.
int RunGuarded(const std::function<int()>& body, std::ostream& errors);

}  // namespace runner
