// Feeds arbitrary arguments to the command line parser: the input is split
// at NUL bytes into the words of argv. Every input must end in options to
// run with, or in an exit status of 0 (help) or 2 (a usage error), with
// every number in its range.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "runner/App.h"

namespace {

// Keeps the parser's messages off the fuzzer's output.
class Silence {
 public:
  Silence() : out_(std::cout.rdbuf(sink_.rdbuf())), err_(std::cerr.rdbuf(sink_.rdbuf())) {}
  ~Silence() {
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
  }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  std::ostringstream sink_;
  std::streambuf* out_;
  std::streambuf* err_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"fivecard"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  runner::AppOptions options;
  std::optional<int> status;
  {
    Silence quiet;
    status = runner::ParseOptions(static_cast<int>(words.size()), argv.data(), options);
  }
  if (status) {
    if (*status != 0 && *status != 2) __builtin_trap();
    return 0;
  }
  if (options.stake && (*options.stake < 0 || *options.stake >= app::GameData::kStakeLevelCount)) __builtin_trap();
  return 0;
}
