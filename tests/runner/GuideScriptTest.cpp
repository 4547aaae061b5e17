/*
 * Runs the real program on scripts of taps and waits and reads the JSON dumps it prints, to follow
 * the guide through its steps, its elements on the screen and its "Guide" key in the store. A test
 * owns a TempFolder whose data folder holds the store, so a second run on the same folder starts
 * from what the first one saved. Where a test needs a store that is not new, it writes it through
 * runner::OpenGameStore before the program starts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "store/GameHistory.h"
#include "rules/CardCode.h"
#include "runner/StoreSetup.h"
#include "support/BinaryRun.h"

namespace {

using nlohmann::json;
using testing_support::FindElement;
using testing_support::TempFolder;

// The fixed seed gives every run the same deal, which the taps on named cards and the comparison
// of two runs both rely on.
constexpr const char* kTable = "--seed 7 --screen GamePlay --stake 0";

// Appends "quit" itself, so a script must end in a newline or the last command would run into it.
// A bad exit status is recorded without stopping the test; callers therefore assert the number of
// dumps before they index them.
std::vector<json> RunScript(const TempFolder& folder, const std::string& options, const std::string& script) {
  const testing_support::BinaryRun run = testing_support::RunFivecard(folder, options, script + "quit\n");
  EXPECT_EQ(run.status, 0);
  return run.dumps();
}

// Null when no guide is running. The const operator[] of nlohmann::json does not insert, so the
// dump has to carry a "guide" object even then.
json Step(const json& dump) { return dump["guide"]["step"]; }

// An element that is not in the dump counts as inactive, so false does not tell a hidden element
// from an absent one.
bool Active(const json& dump, const std::string& name) {
  const json* e = FindElement(dump["elements"], name);
  return e && (*e)["active"] == true;
}

// The dump as the game alone would give it: without the guide's element, its
// part of the dump and its key in the store.
json WithoutGuide(json dump) {
  dump.erase("guide");
  dump["store"].erase("Guide");
  // A std::function rather than auto, because the lambda calls itself by name to go down into the
  // children.
  std::function<void(json&)> prune = [&](json& elements) {
    for (auto it = elements.begin(); it != elements.end();) {
      if ((*it)["name"] == "guide") {
        // erase returns the iterator of the next element, so the loop must go on without the
        // increment or that element would be skipped.
        it = elements.erase(it);
        continue;
      }
      if (it->contains("children")) prune((*it)["children"]);
      ++it;
    }
  };
  prune(dump["elements"]);
  return dump;
}

// The opened store is a temporary that ends with this statement, before a program run opens the
// same folder.
void SetGuide(const TempFolder& folder, int value) {
  runner::OpenGameStore(folder / "data").store->SetInt("Guide", value);
}

TEST(GuideScriptTest, AFirstGameIsGuidedStepByStepToItsResultsAndTheGuideIsGone) {
  TempFolder folder;
  // The hint makes the split, which ends the first step; two taps on the next button pass the two
  // steps that are read; opening seat 2 brings the label, and opening the other two brings the
  // results. The seventh dump is of the next game.
  const std::vector<json> dumps =
      RunScript(folder, kTable,
          "wait 0.1\ndump\ntap button_hint\nwait 0.02\ndump\ntap guide_next\ndump\ntap guide_next\ndump\n"
          "tap seat2\ndump\ntap seat1\ntap seat3\nwait 1.3\ndump\ntap AdInterstitialClose\nwait 0.2\n"
          "tap button_play_again\nwait 0.5\ndump\n");
  ASSERT_EQ(dumps.size(), 7u);
  // Dump i shows step i, and its counter starts from one: dump 0 reads "1/6", dump 5 reads "6/6".
  const std::vector<const char*> steps = {"split", "readouts", "stronger", "open", "label", "results"};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i]);
    EXPECT_EQ(Step(dumps[i]), steps[i]);
    EXPECT_TRUE(Active(dumps[i], "guide"));
    EXPECT_EQ(FindElement(dumps[i]["elements"], "guide_count")->at("text"), std::to_string(i + 1) + "/6");
  }
  // Only the steps that are read wait for the next button.
  EXPECT_FALSE(Active(dumps[0], "guide_next"));
  EXPECT_TRUE(Active(dumps[1], "guide_next"));
  EXPECT_FALSE(Active(dumps[3], "guide_next"));
  // The arrows show the two empty places, the two readouts, the three
  // opponents, the label of the one opened.
  const auto arrows = [](const json& dump) {
    // Active gives a bool, so the sum is the number of guide_arrow0 to guide_arrow2 that are
    // shown.
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += Active(dump, "guide_arrow" + std::to_string(i));
    return shown;
  };
  EXPECT_EQ(arrows(dumps[0]), 2);
  EXPECT_EQ(arrows(dumps[1]), 2);
  EXPECT_EQ(arrows(dumps[3]), 3);
  EXPECT_EQ(arrows(dumps[4]), 1);
  EXPECT_EQ(dumps[0]["store"]["Guide"], 1) << "a new player's store keeps the guide on until it is over";
  EXPECT_EQ(dumps[5]["store"]["Guide"], 0) << "the results are the last step";
  EXPECT_TRUE(Step(dumps[6]).is_null());
  EXPECT_FALSE(Active(dumps[6], "guide"));

  // A new process on the same folder: only the 0 left in the store can keep the guide away.
  const std::vector<json> next_time = RunScript(folder, kTable, "wait 0.1\ndump\n");
  ASSERT_EQ(next_time.size(), 1u);
  EXPECT_TRUE(Step(next_time[0]).is_null()) << "followed to its end, the guide does not come back";
}

// The same taps deal, settle, pay, sound and time the same with the guide
// on and off: a refused split and its undo, the hint's split and the three
// openings.
TEST(GuideScriptTest, TheGuideChangesNothingOfTheGame) {
  // The first two cards make a split that the table refuses. The first dump catches it before the
  // undo and the second comes 1.3 seconds later, with the cards back. The hint then splits, seat 1
  // is opened for the third dump, and seats 2 and 3 for the fourth.
  const std::string script =
      "wait 0.1\ntap seat0_down0\ntap seat0_down1\ndump\nwait 1.3\ndump\ntap button_hint\nwait 0.02\ntap seat1\n"
      "dump\ntap seat2\ntap seat3\nwait 1.3\ndump\n";
  TempFolder guided, unguided;
  // Only this store is written to: the other stays new, and a new store starts with the guide on.
  SetGuide(unguided, 0);
  const std::vector<json> with = RunScript(guided, kTable, script);
  const std::vector<json> without = RunScript(unguided, kTable, script);
  ASSERT_EQ(with.size(), 4u);
  ASSERT_EQ(without.size(), 4u);
  EXPECT_EQ(Step(with[0]), "stronger") << "while the refused split is undone";
  EXPECT_EQ(Step(with[1]), "split") << "the cards are back: two to choose again";
  EXPECT_EQ(Step(with[2]), "label");
  EXPECT_EQ(Step(with[3]), "results");
  for (std::size_t i = 0; i < with.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Step(without[i]).is_null());
    // Compares all that remains of the dumps, so a difference anywhere outside the guide fails,
    // not just one in the cards or the money.
    EXPECT_EQ(WithoutGuide(with[i]), WithoutGuide(without[i]));
  }
}

// The arrows beat as a step comes and then stand still, so that a table
// waiting for the player's split is still again, and the dump lists them
// while they beat.
TEST(GuideScriptTest, TheArrowsBeatAsAStepComesAndThenStandStill) {
  TempFolder folder;
  // The first two dumps are at 1.5 and 4.5 seconds, on either side of the end of the beat; the
  // last two do the same for the second step, 0.5 and 3.5 seconds after the split.
  const std::vector<json> dumps = RunScript(folder, std::string(kTable) + " --speed normal",
                                            "wait 1.5\ndump\nwait 3\ndump\ntap seat0_down2\ntap seat0_down4\n"
                                            "wait 0.5\ndump\nwait 3\ndump\n");
  ASSERT_EQ(dumps.size(), 4u);
  const auto beating = [](const json& dump) {
    int arrows = 0;
    for (const json& m : dump["moving"]) {
      // rfind with position 0 can match only at the start, so this is a prefix test: anything
      // moving that is not an arrow fails.
      EXPECT_EQ(m["name"].get<std::string>().rfind("guide_arrow", 0), 0u) << m["name"] << " moves";
      if (m["motion"] == "pulse") ++arrows;
    }
    return arrows;
  };
  EXPECT_EQ(Step(dumps[0]), "split");
  EXPECT_EQ(beating(dumps[0]), 2) << "an arrow at each empty up place";
  EXPECT_EQ(beating(dumps[1]), 0);
  EXPECT_EQ(Step(dumps[2]), "readouts");
  EXPECT_EQ(beating(dumps[2]), 2) << "an arrow at each readout, as the step comes";
  EXPECT_EQ(beating(dumps[3]), 0);
}

TEST(GuideScriptTest, SkippedTheGuideGoesForGood) {
  TempFolder folder;
  const std::vector<json> dumps = RunScript(folder, kTable, "wait 0.1\ntap guide_skip\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_TRUE(Step(dumps[0]).is_null());
  EXPECT_FALSE(Active(dumps[0], "guide"));
  EXPECT_EQ(dumps[0]["store"]["Guide"], 0);
  // Run again on the same folder, to show that the skip was saved and not just kept in memory.
  const std::vector<json> again = RunScript(folder, kTable, "wait 0.1\ndump\n");
  EXPECT_TRUE(Step(again.at(0)).is_null());
}

// A game kept as the table keeps one: its record and its settlement.
void KeepAGame(const TempFolder& folder) {
  store::OpenedStore opened = runner::OpenGameStore(folder / "data");
  store::GameRecord game;
  game.playedAt = 1'700'000'000;
  game.stake = 100;
  // value() throws on a code that does not parse, so a typing error here stops the test instead of
  // keeping an empty deal.
  game.deck = rules::ParseCardCodes("1P 2P 3P 4P 5P 6P 7P 8P 9P 10P 11P 12P 13P 1B 2B 3B 4B 5B 6B 7B 8B").value();
  game.deal = rules::ParseCardCodes("6P 7T 5P 4P 1P 13H 2B 9T 3H 11P 12P 4B 10T 8P 8B 2T 4H 6H 7B 9P").value();
  game.waters[0] = 1;
  // One water at a stake of 100 is the 100 paid here; the amount and the record must agree. The
  // last argument is the opponent settled, the same index as in waters.
  opened.store->Settle("Money", 100, 1000, 0, INT_MAX, game, 0);
}

TEST(GuideScriptTest, AStoreThatHasPlayedHasNoGuideUntilTheSettingsBringItBack) {
  TempFolder folder;
  KeepAGame(folder);
  const std::vector<json> table = RunScript(folder, kTable, "wait 0.1\ndump\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_TRUE(Step(table[0]).is_null());
  EXPECT_FALSE(table[0]["store"].contains("Guide")) << "a table without the guide writes nothing";

  const std::vector<json> menu = RunScript(folder, "--seed 7",
                                     "wait 0.5\ntap button_settings\nwait 0.4\ndump\ntap guide_switch\ndump\n");
  ASSERT_EQ(menu.size(), 2u);
  // The switch is off although nothing was written under "Guide": with a game kept, a missing key
  // means no guide.
  EXPECT_EQ(FindElement(menu[0]["elements"], "guide_switch")->at("sprite"), "switch_off");
  EXPECT_EQ(FindElement(menu[1]["elements"], "guide_switch")->at("sprite"), "switch_on");
  EXPECT_EQ(menu[1]["store"]["Guide"], 1);

  // The game kept is still in the store, so this shows that the key written by the switch
  // outweighs it.
  const std::vector<json> again = RunScript(folder, kTable, "wait 0.1\ndump\n");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(Step(again[0]), "split") << "started again from its first step";
}

}  // namespace
