#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Runs the real binary headless on the table with `script`; returns its dumps.
std::vector<json> RunTable(const testing_support::TempFolder& data, const std::string& options,
                           const std::string& script) {
  const char* bin = std::getenv("FIVECARD_BIN");
  if (!bin) throw std::runtime_error("FIVECARD_BIN is not set");
  const std::string script_file = data / "script.txt";
  std::ofstream(script_file) << script;
  const std::string command = std::string(bin) + " --headless --data-dir " + data.path() + " --screen GamePlay " +
                              options + " --script " + script_file + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::vector<json> dumps;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.front() == '{') dumps.push_back(json::parse(line));
    line.clear();
  }
  EXPECT_EQ(pclose(pipe), 0) << command;
  return dumps;
}

TEST(TableScriptTest, ASeedDealsTheSameGameEveryRun) {
  const std::string script = "wait 0.1\ndump\nquit\n";
  testing_support::TempFolder a, b, c;
  const std::vector<json> first = RunTable(a, "--seed 41 --stake 0", script);
  const std::vector<json> again = RunTable(b, "--seed 41 --stake 0", script);
  const std::vector<json> other = RunTable(c, "--seed 42 --stake 0", script);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(again.size(), 1u);
  ASSERT_EQ(other.size(), 1u);
  const json& seats = first[0]["table"]["seats"];
  ASSERT_EQ(seats.size(), 4u);
  EXPECT_EQ(seats[0]["hand"].size(), 5u);
  EXPECT_EQ(seats, again[0]["table"]["seats"]);
  EXPECT_NE(seats, other[0]["table"]["seats"]);
}

}  // namespace
