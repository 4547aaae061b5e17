/*
 * Runs a private X server, and a window manager if asked, as child processes and drives windows
 * there through command-line tools. The VirtualDisplay constructor starts the server, reads the
 * number it reports through a pipe, then starts the manager and polls until it answers. Run puts
 * that number into DISPLAY, and finding, measuring and clicking windows all go through Run. Child
 * wraps fork, exec and wait; its exited_ flag records that the process has been reaped, so its
 * destructor neither kills nor waits for it again.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/engine/LogicalScreen.h"

namespace testing_support {

using namespace std::chrono_literals;

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log,
             int report_fd) {
  pid_ = fork();
  if (pid_ == 0) {
    // putenv keeps the pointer instead of copying; the strings are the child's own copy and last
    // until exec.
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    // Descriptor flags belong to each process, so clearing close-on-exec here lets the new program
    // inherit this end without changing the parent's.
    if (report_fd >= 0) fcntl(report_fd, F_SETFD, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and the stdio buffers copied
    // from the parent, which would otherwise run or be flushed twice.
    _exit(127);
  }
}

Child::~Child() {
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

int Child::Stop(std::chrono::milliseconds patience) {
  kill(pid_, SIGTERM);
  return WaitForExit(patience);
}

bool Child::Exited() {
  int status = 0;
  // waitpid returns 0 while the child runs and its pid only once, so the flag keeps later calls
  // from waiting again. A death by signal is stored as -1.
  if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exited_ = true;
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return exited_;
}

int Child::WaitForExit(std::chrono::milliseconds patience) {
  for (auto waited = 0ms; waited < patience; waited += 50ms) {
    if (Exited()) return exit_status_;
    std::this_thread::sleep_for(50ms);
  }
  // One last look after the final sleep: with a patience of 120 ms the checks come at about 0, 50,
  // 100 and 150 ms.
  return Exited() ? exit_status_ : -1;
}

bool OnPath(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only the sleeps count towards the patience, so a slow `ready` makes the real wait longer.
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds patience) {
  for (auto waited = 0ms; waited < patience; waited += 50ms) {
    if (ready()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return ready();
}

long long MainThreadCpu(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
  // Stays -1 when the file cannot be opened, since reading from a failed stream leaves the
  // variable untouched.
  long long ns = -1;
  in >> ns;
  return ns;
}

VirtualDisplay::VirtualDisplay(const std::string& folder, int width, int height, bool window_manager)
    : width_(width), height_(height) {
  // Xvfb picks a free display number and writes it down the pipe, so that
  // tests running side by side never share a display.
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the display's number");
  server_ = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
      std::vector<std::string>{}, folder + "/xvfb.log", pipe_fds[1]);
  // The parent has to drop its own write end: otherwise, if the server died without reporting, the
  // read below would never see end of file and would hang.
  close(pipe_fds[1]);
  std::string number;
  char c = 0;
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  if (number.empty()) throw std::runtime_error("the virtual display did not start: " + Slurp(folder + "/xvfb.log"));
  name_ = ":" + number;
  if (!window_manager) return;
  // evilwm frames windows and takes them to and from full screen; it needs
  // only the server's own font. On a loaded machine it has been seen to find
  // a display that had just announced itself not yet taking connections, and
  // to end at once: it is started again then, a few times at most.
  for (int attempt = 0;; ++attempt) {
    manager_ = std::make_unique<Child>(std::vector<std::string>{"evilwm", "-fn", "fixed"},
                                       std::vector<std::string>{"DISPLAY=" + name_}, folder + "/wm.log");
    const bool up = WaitFor(
        [&] {
          return Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos ||
                 manager_->Exited();
        },
        5000ms);
    // The wait also ends when the manager exits, so `up` alone does not mean that it is running.
    if (up && !manager_->Exited()) return;
    if (attempt == 3) throw std::runtime_error("the window manager did not start: " + Slurp(folder + "/wm.log"));
    std::this_thread::sleep_for(200ms);
  }
}

VirtualDisplay::~VirtualDisplay() {
  // The manager is a client of the server, so it goes first.
  manager_.reset();
  server_.reset();
}

std::string VirtualDisplay::Run(const std::string& command) const {
  // The assignment reaches only the first command of a pipeline; in FindWindow that is xdotool,
  // and head needs no display.
  const std::string full = "DISPLAY=" + name_ + " " + command;
  std::string out;
  if (FILE* p = popen(full.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
  return Run("xdotool search --sync --name '" + title + "' | head -n 1");
}

WindowGeometry VirtualDisplay::Geometry(const std::string& window) const {
  WindowGeometry g;
  const std::string info = Run("xwininfo -id " + window);
  auto field = [&](const char* label) {
    std::smatch m;
    // "Width" finds 640 in "Width: 640"; a label that is absent gives 0.
    if (std::regex_search(info, m, std::regex(std::string(label) + R"(:\s+(-?\d+))"))) return std::stoi(m[1]);
    return 0;
  };
  g.x = field("Absolute upper-left X");
  g.y = field("Absolute upper-left Y");
  g.width = field("Width");
  g.height = field("Height");
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom", set by the window manager.
  std::smatch m;
  const std::string extents = Run("xprop -id " + window + " _NET_FRAME_EXTENTS");
  // Without a window manager to set the property nothing matches, and the frame margins stay 0.
  if (std::regex_search(extents, m, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))"))) {
    g.left = std::stoi(m[1]);
    g.right = std::stoi(m[2]);
    g.top = std::stoi(m[3]);
    g.bottom = std::stoi(m[4]);
  }
  return g;
}

void VirtualDisplay::Click(const std::string& window, int x, int y) const {
  Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void VirtualDisplay::ClickLogical(const std::string& window, engine::Vec2 at) const {
  const WindowGeometry g = Geometry(window);
  const engine::Vec2 logical = engine::kLogicalScreenSize;
  // The smaller ratio fits the whole logical screen in the window, and the bars share what is
  // left. Were the logical size 1280 by 720, a window of 1280 by 800 would give scale 1, left 0
  // and top 40, and the point (100, 700) would be clicked at (100, 60), y being flipped.
  const float scale = std::min(float(g.width) / logical.x, float(g.height) / logical.y);
  const float left = (float(g.width) - std::round(logical.x * scale)) / 2;
  const float top = (float(g.height) - std::round(logical.y * scale)) / 2;
  Click(window, int(left + at.x * scale), int(top + (logical.y - at.y) * scale));
}

}  // namespace testing_support
