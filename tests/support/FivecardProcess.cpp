/*
 * Runs the program as a child process whose input is a pipe held by the test and whose two outputs
 * are files, read afresh on each query. Send writes to the pipe, WaitForDumps polls the output
 * file, and Finish closes the pipe and collects the exit status. Whichever of the last two reaps
 * the child sets pid_ to -1, which keeps later calls and the destructor from waiting for or
 * killing a process that is gone.
 */
#include "support/FivecardProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

namespace testing_support {

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

FivecardProcess::FivecardProcess(const std::string& data_dir, const std::vector<std::string>& options,
                                 const std::string& out_file, const std::string& err_file, ExpectedErrors expected)
    : out_file_(out_file), err_file_(err_file), expected_(std::move(expected)) {
  const char* bin = std::getenv("FIVECARD_BIN");
  if (!bin) throw std::runtime_error("FIVECARD_BIN is not set (ctest sets it)");
  std::vector<std::string> words{bin, "--headless", "--data-dir", data_dir};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `words`, which must stay unchanged until execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child leaves with _exit, so the test's own exit handlers and buffered output are not run
    // a second time in the copy.
    if (out < 0 || err < 0) _exit(126);
    dup2(pipe_fds[0], STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // If the child kept this writing end, its input would never reach the end when the test closes
    // its own.
    close(pipe_fds[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_fds[0]);
  input_ = pipe_fds[1];
}

FivecardProcess::~FivecardProcess() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) {
    // Waiting after the kill means nothing more can be written when the error file is checked
    // below.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  CheckScriptErrors(SplitLines(errors()), expected_, "fivecard on " + out_file_);
}

void FivecardProcess::Send(const std::string& lines) {
  std::size_t sent = 0;
  while (sent < lines.size()) {
    // A pipe may accept only part of the text, so the loop continues from the first byte not yet
    // taken.
    const ssize_t n = write(input_, lines.data() + sent, lines.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the program no longer reads its input");
    sent += static_cast<std::size_t>(n);
  }
}

bool FivecardProcess::WaitForDumps(std::size_t count, std::chrono::milliseconds timeout) {
  const auto give_up = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (dumps().size() >= count) return true;
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      pid_ = -1;
      // The child may have printed its last dumps between the count above and its end, so they are
      // counted once more.
      return dumps().size() >= count;
    }
    if (std::chrono::steady_clock::now() >= give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int FivecardProcess::Finish() {
  // Closing the pipe is what tells the program that no more commands will come, so it has to
  // precede the wait.
  if (input_ >= 0) close(input_);
  input_ = -1;
  if (pid_ > 0) {
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::vector<nlohmann::json> FivecardProcess::dumps() const {
  std::vector<nlohmann::json> result;
  const std::string text = Slurp(out_file_);
  // Text after the last newline is left for a later call: of two lines where the second is still
  // unfinished, only the first is parsed.
  std::size_t start = 0;
  // Only whole lines: the program may be halfway through one.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (text[start] == '{') result.push_back(nlohmann::json::parse(text.substr(start, end - start)));
  return result;
}

std::string FivecardProcess::errors() const { return Slurp(err_file_); }

}  // namespace testing_support
