#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runner/App.h"
#include "support/InProcessRun.h"

namespace {

using nlohmann::json;
using testing_support::BinaryRun;
using testing_support::ExpectedErrors;

// The runner in this process, opening on `screen` at the smallest stake.
BinaryRun RunOn(const std::string& screen, const std::string& script, const ExpectedErrors& expected = {}) {
  testing_support::TempFolder folder;
  runner::AppOptions options;
  options.data_dir = folder.path();
  options.screen = screen;
  options.stake = 0;
  options.seed = 5;
  return testing_support::RunInProcess(options, script, expected);
}

// The tap targets shown under `element`: a hidden parent hides its children.
void CollectTargets(const json& element, std::vector<std::string>& names) {
  if (!element.value("active", true)) return;
  if (element.value("button", false)) names.push_back(element["name"]);
  for (const json& child : element.value("children", json::array())) CollectTargets(child, names);
}

// Every tap target the screen and the persistent objects show once the
// screen is built, before its first frame has run.
std::vector<std::string> TapTargets(const std::string& screen) {
  const std::vector<json> dumps = RunOn(screen, "dump\nquit\n").dumps();
  std::vector<std::string> names;
  if (dumps.size() != 1) return names;
  for (const char* part : {"elements", "persistent"})
    for (const json& element : dumps[0][part]) CollectTargets(element, names);
  return names;
}

class EarlyTapTest : public testing::TestWithParam<const char*> {};

// Each target takes a tap before any component of the screen has started,
// and a second one in the next frame, while the first has its effect. The
// runner refuses a tap on what is hidden, covered or off the screen, and the
// run fails on it: each tap here was taken.
TEST_P(EarlyTapTest, EveryTargetTakesATapInTheScreensFirstFrame) {
  const std::string screen = GetParam();
  const std::vector<std::string> names = TapTargets(screen);
  ASSERT_FALSE(names.empty()) << screen;
  for (const std::string& name : names) {
    SCOPED_TRACE(screen + " " + name);
    const BinaryRun run = RunOn(screen, "tap " + name + "\ntap " + name + "\nwait 0.5\ndump\nquit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.dumps().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EarlyTapTest, testing::Values("Menu", "GamePlay", "AdsTest"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(EarlyTapBackTest, TheTableTakesItsBackButtonAndKeyBeforeItsFirstFrame) {
  const struct {
    const char* name;
    const char* screen;
    const char* script;
  } cases[] = {
      {"back button at once", "GamePlay", "tap button_back\nwait 0.5\ndump\nquit\n"},
      // A press from the first frame on is safe; the next press leaves.
      {"back key at once, then again", "GamePlay",
       "key back down\nwait 0.02\nkey back up\nwait 0.1\nkey back down\nwait 0.1\nkey back up\nwait 0.5\ndump\nquit\n"},
      {"a stake, then back at once", "Menu",
       "tap button_play\nwait 0.4\ntap stake0\ntap button_back\nwait 0.5\ndump\nquit\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BinaryRun run = RunOn(c.screen, c.script);
    EXPECT_EQ(run.status, 0);
    const std::vector<json> dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["screen"], "Menu") << "back leads to the menu";
  }
}

}  // namespace
