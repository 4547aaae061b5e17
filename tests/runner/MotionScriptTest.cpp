#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

namespace {

using nlohmann::json;

std::vector<json> RunScript(const std::string& options, const std::string& script) {
  testing_support::TempFolder data;
  const testing_support::BinaryRun run = testing_support::RunFivecard(data, options, script);
  EXPECT_EQ(run.status, 0) << options;
  return run.dumps();
}

// The moving entries of one dump by element name and motion.
std::map<std::string, json> Moving(const json& dump) {
  std::map<std::string, json> out;
  for (const json& m : dump["moving"]) out[m["name"].get<std::string>() + "/" + m["motion"].get<std::string>()] = m;
  return out;
}

// Frame by frame the dumps show the dealt cards leaving the deck in the
// middle in dealing order and landing on their seats; opening an opponent
// shows its cards turning over, one after another.
TEST(MotionScriptTest, AtNormalSpeedTheDumpsFollowTheDealAndTheTurns) {
  std::string script;
  for (int i = 0; i < 70; ++i) script += "wait 0.0166667\ndump\n";
  script += "tap seat0_down3\ntap seat0_down4\ntap seat1\n";
  for (int i = 0; i < 40; ++i) script += "wait 0.0166667\ndump\n";
  script += "quit\n";
  const std::vector<json> dumps = RunScript("--screen GamePlay --seed 7 --stake 0 --speed normal", script);
  ASSERT_EQ(dumps.size(), 110u);
  EXPECT_EQ(dumps[0]["speed"], "normal");

  const std::vector<std::string> order = {"seat0_down0", "seat1_down0", "seat2_down0", "seat3_down0", "seat0_down1",
                                          "seat1_down1", "seat2_down1", "seat3_down1", "seat0_down2", "seat1_down2",
                                          "seat2_down2", "seat3_down2", "seat0_down3", "seat1_up0",   "seat2_up0",
                                          "seat3_up0",   "seat0_down4", "seat1_up1",   "seat2_up1",   "seat3_up1"};
  const json deck = Moving(dumps[0]).at("deck/deal")["at"];
  std::vector<std::string> landed;
  for (std::size_t frame = 0; frame < 70; ++frame) {
    std::map<std::string, json> now = Moving(dumps[frame]);
    for (const std::string& card : order) {
      const bool flying = now.count(card + "/deal") > 0;
      const bool was_landed = std::find(landed.begin(), landed.end(), card) != landed.end();
      if (!flying && !was_landed) landed.push_back(card);
      if (flying && frame == 0) {
        EXPECT_EQ(now[card + "/deal"]["at"], deck) << card << " waits in the deck";
      }
    }
  }
  EXPECT_EQ(landed, order);
  // All landed by 70 frames; only the new store's guide still beats its
  // arrows at its first step.
  for (const auto& [motion, entry] : Moving(dumps[69]))
    EXPECT_EQ(motion.rfind("guide_arrow", 0), 0u) << motion << " still moves after 70 frames";

  // The first dump after the opening: every card of seat 1 turning; the
  // first ones show their faces before the later ones.
  std::vector<std::string> seat1 = {"seat1_down0", "seat1_down1", "seat1_down2", "seat1_up0", "seat1_up1"};
  std::map<std::string, std::size_t> faced;
  for (std::size_t frame = 70; frame < 110; ++frame) {
    const std::map<std::string, json> now = Moving(dumps[frame]);
    if (frame == 70) {
      for (const std::string& card : seat1) EXPECT_EQ(now.count(card + "/flip"), 1u) << card;
    }
    std::function<void(const json&)> find = [&](const json& element) {
      const std::string name = element["name"];
      if (element.contains("sprite") && name.rfind("seat1_", 0) == 0 && element["sprite"] != "card_back" &&
          !faced.count(name))
        faced[name] = frame;
      if (element.contains("children"))
        for (const json& child : element["children"]) find(child);
    };
    for (const json& element : dumps[frame]["elements"]) find(element);
  }
  for (std::size_t i = 1; i < seat1.size(); ++i) EXPECT_LT(faced.at(seat1[i - 1]), faced.at(seat1[i])) << seat1[i];
}

// Off, the speed of a run without --speed: the table is dealt, arranged
// and still in the first frame, as every script has always found it.
TEST(MotionScriptTest, OffShowsEveryEndStateAtOnceAndIsTheDefault) {
  for (const char* options :
       {"--screen GamePlay --seed 7 --stake 0", "--screen GamePlay --seed 7 --stake 0 --speed off"}) {
    const std::vector<json> dumps =
        RunScript(options, "wait 0.02\ndump\ntap seat0_down0\ntap seat0_down1\ntap seat1\ndump\nquit\n");
    ASSERT_EQ(dumps.size(), 2u) << options;
    EXPECT_EQ(dumps[0]["speed"], "off");
    EXPECT_TRUE(dumps[0]["moving"].empty()) << options;
    EXPECT_TRUE(dumps[1]["moving"].empty()) << options;
    EXPECT_TRUE(dumps[1]["table"]["seats"][1]["IsChecked"]) << options;
  }
}

}  // namespace
