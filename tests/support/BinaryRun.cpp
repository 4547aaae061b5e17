/*
 * Runs the program through the shell for one script and reads values out of the JSON it prints.
 * The script and the error output pass through files in the test's folder, while standard output
 * comes back through a pipe. RunFivecard checks the error lines before returning, so failures are
 * reported even when a caller looks only at the dumps.
 */
#include "support/BinaryRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::vector<nlohmann::json> BinaryRun::dumps() const {
  std::vector<nlohmann::json> result;
  for (const std::string& line : out)
    if (!line.empty() && line.front() == '{') result.push_back(nlohmann::json::parse(line));
  return result;
}

// The result points into `elements`, so that JSON must outlive it. A parent is compared before its
// children.
const nlohmann::json* FindElement(const nlohmann::json& elements, const std::string& name) {
  for (const nlohmann::json& e : elements) {
    if (e["name"] == name) return &e;
    if (e.contains("children"))
      if (const nlohmann::json* found = FindElement(e["children"], name)) return found;
  }
  return nullptr;
}

long Winnings(const nlohmann::json& dump) {
  // Losses count as negative: 6 waters at 100 and -3 at 50 give 600 - 150 = 450.
  long won = 0;
  for (const auto& [id, result] : dump["table"]["results"].items())
    won += result["water"].get<long>() * result["moneyPerWater"].get<long>();
  return won;
}

BinaryRun RunFivecard(const TempFolder& folder, const std::string& options, const std::string& script,
                      const ExpectedErrors& expected) {
  const char* bin = std::getenv("FIVECARD_BIN");
  if (!bin) throw std::runtime_error("FIVECARD_BIN is not set (ctest sets it)");
  const std::string script_file = folder / "script.txt";
  const std::string err_file = folder / "stderr.txt";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the program starts.
  std::ofstream(script_file) << script;
  // `options` goes in unquoted so that the shell splits it into words; a caller quotes any path
  // inside it.
  const std::string command = Quoted(bin) + " --headless --data-dir " + Quoted(folder / "data") + " " + options +
                              " --script " + Quoted(script_file) + " 2>" + Quoted(err_file);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = ::pclose(pipe);

  BinaryRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = SplitLines(text);
  std::ifstream err_text(err_file);
  std::stringstream err;
  err << err_text.rdbuf();
  run.err = SplitLines(err.str());
  CheckScriptErrors(run.err, expected, "fivecard " + options);
  return run;
}

}  // namespace testing_support
