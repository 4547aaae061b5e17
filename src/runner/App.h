#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "app/ScreenNames.h"
#include "util/Motion.h"

namespace runner {

struct AppOptions {
  bool headless = false;
  std::optional<std::uint64_t> seed;
  std::string data_dir;     // empty: the user's data folder
  std::string script;       // empty: commands from standard input
  std::string screen = app::kMenuScreen;
  std::string screenshot;   // write the picture to this PNG file and end
  // Headless: draw as a window of this many device pixels would (the
  // screen's shape and its pixels); unset: 1280x720.
  std::optional<std::pair<int, int>> size;
  std::optional<int> stake;  // a stake level chosen as a stake button would
  // The pace of the motions for this run; unset: off headless, the saved
  // setting in the window.
  std::optional<util::MotionSpeed> speed;
  std::optional<std::int64_t> replay;  // a kept game to deal again, on the table
  std::string export_history;          // write the kept games to this CSV file and end
};

// Parses the command line; returns the exit status to end with when the
// program should stop here (help, or a bad option).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options);

// Runs the app with the headless backend, reading automation commands from
// `commands`. Returns the exit status.
int RunHeadless(const AppOptions& options, std::istream& commands, std::ostream& out, std::ostream& errors);

// Runs the app in a window on the real clock. Returns the exit status.
int RunWindow(const AppOptions& options, std::ostream& errors);

int Main(int argc, char** argv);

}  // namespace runner
