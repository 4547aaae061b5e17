#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runner/App.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

struct ScriptRun {
  int status = -1;
  std::vector<json> dumps;
};

// The runner in this process (so that the sanitizers see every handler),
// opening on `screen` at the smallest stake, on a folder of its own.
ScriptRun RunScript(const std::string& screen, const std::string& script) {
  testing_support::TempFolder folder;
  runner::AppOptions options;
  options.headless = true;
  options.data_dir = folder.path();
  options.screen = screen;
  options.stake = 0;
  options.seed = 5;
  std::istringstream commands(script);
  std::ostringstream out;
  std::ostringstream errors;
  ScriptRun run;
  run.status = runner::RunHeadless(options, commands, out, errors);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.dumps.push_back(json::parse(line));
  return run;
}

void CollectNames(const json& element, std::vector<std::string>& names) {
  names.push_back(element["name"]);
  for (const json& child : element.value("children", json::array())) CollectNames(child, names);
}

// Every element the screen and the persistent objects hold once it is built,
// shown or hidden.
std::vector<std::string> ElementNames(const std::string& screen) {
  const ScriptRun run = RunScript(screen, "dump\nquit\n");
  std::vector<std::string> names;
  if (run.dumps.size() != 1) return names;
  for (const char* part : {"elements", "persistent"})
    for (const json& element : run.dumps[0][part]) CollectNames(element, names);
  return names;
}

TEST(EarlyTapTest, EveryElementOfEveryScreenTakesATapInTheScreensFirstFrame) {
  for (const char* screen : {"Menu", "GamePlay", "AdsTest"}) {
    const std::vector<std::string> names = ElementNames(screen);
    ASSERT_FALSE(names.empty()) << screen;
    for (const std::string& name : names) {
      // The tap comes before any component of the screen has started; the
      // second one after the first has had its effect.
      const ScriptRun run = RunScript(screen, "tap " + name + "\ntap " + name + "\nwait 0.5\ndump\nquit\n");
      EXPECT_EQ(run.status, 0) << screen << " " << name;
      EXPECT_EQ(run.dumps.size(), 1u) << screen << " " << name;
    }
  }
}

TEST(EarlyTapTest, TheTableTakesItsBackButtonAndKeyBeforeItsFirstFrame) {
  const struct {
    const char* name;
    const char* script;
  } cases[] = {
      {"back button at once", "tap button_back\nwait 0.5\ndump\nquit\n"},
      // A press from the first frame on is safe; the next press leaves.
      {"back key at once, then again",
       "key back down\nwait 0.02\nkey back up\nwait 0.1\nkey back down\nwait 0.1\nkey back up\nwait 0.5\ndump\nquit\n"},
      {"a stake, then back at once", "tap button_play\nwait 0.4\ntap stake0\ntap button_back\nwait 0.5\ndump\nquit\n"},
  };
  for (const auto& c : cases) {
    const std::string screen = std::string(c.name).find("stake") == 0 ? "Menu" : "GamePlay";
    const ScriptRun run = RunScript(screen, c.script);
    EXPECT_EQ(run.status, 0) << c.name;
    ASSERT_EQ(run.dumps.size(), 1u) << c.name;
    EXPECT_EQ(run.dumps[0]["screen"], "Menu") << c.name << ": back leads to the menu";
  }
}

}  // namespace
