/*
 * Turns an exception that leaves the program's body into one error line and status 1; a body that
 * returns keeps its own status.
 */
#include "runner/Guard.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <string>

namespace runner {
namespace {
void Report(std::ostream& errors, std::string what) {
  // A message of several lines would break the one-line form.
  std::replace(what.begin(), what.end(), '\n', ' ');
  errors << "error: " << what << '\n' << std::flush;
}
}  // namespace

int RunGuarded(const std::function<int()>& body, std::ostream& errors) {
  try {
    return body();
  } catch (const std::exception& e) {
    Report(errors, e.what());
  } catch (...) {
    Report(errors, "an exception that is not a std::exception");
  }
  return 1;
}

}  // namespace runner
