#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace testing_support {

// How long a program may take to end once asked: a sanitized one checks its
// memory as it exits, which takes seconds when every core is busy.
inline constexpr std::chrono::milliseconds kExitPatience{30000};

// A child process with its own environment and its output in `log`, killed
// when this goes away. With `report_fd`, that descriptor (one end of a pipe)
// stays open in the child.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log,
        int report_fd = -1);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Asks it to stop (SDL turns SIGTERM into a window close) and returns its
  // exit status, or -1 when it had to be killed.
  int Stop(std::chrono::milliseconds patience = kExitPatience);
  // Its exit status once it has ended, or -1 when it still runs after
  // `patience`.
  int WaitForExit(std::chrono::milliseconds patience);
  // Whether it has ended, without waiting.
  bool Exited();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int exit_status_ = -1;
};

bool OnPath(const char* tool);
std::string Slurp(const std::string& path);
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds patience);
// CPU time of a process's main thread, in nanoseconds.
long long MainThreadCpu(pid_t pid);

// Where a window is on the screen: its inside, and the desktop's frame around it.
struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, right = 0, top = 0, bottom = 0;
};

// An X display of its own (Xvfb) of a given size, on a number that X picks,
// with or without a window manager; commands run against it.
class VirtualDisplay {
 public:
  // `folder` takes the servers' logs. Throws std::runtime_error when the
  // display does not come up.
  VirtualDisplay(const std::string& folder, int width, int height, bool window_manager);
  ~VirtualDisplay();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Runs a shell command on this display; its standard output, trimmed.
  std::string Run(const std::string& command) const;
  // The first window titled `title`, waiting for it; empty when none comes.
  std::string FindWindow(const std::string& title) const;
  WindowGeometry Geometry(const std::string& window) const;
  // Clicks at a point of the window's inside, in its pixels.
  void Click(const std::string& window, int x, int y) const;
  // Clicks where the game's logical point `at` (y up) shows in the window,
  // through the letterbox of the window's present size.
  void ClickLogical(const std::string& window, engine::Vec2 at) const;

 private:
  std::string name_;
  int width_, height_;
  std::unique_ptr<Child> server_, manager_;
};

}  // namespace testing_support
