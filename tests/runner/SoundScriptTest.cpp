/*
 * Plays scripts through the program and reads in the dumps which clips sounded, at what time and
 * how loudly. RunGame takes the data folder from its caller, so two runs on one folder act as a
 * restart with the same store. Sounds picks one clip out of a dump's list, and Sprite finds an
 * element's picture, which tells how a switch is drawn.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

namespace {

using nlohmann::json;

std::vector<json> RunGame(const testing_support::TempFolder& data, const std::string& options,
                          const std::string& script) {
  const testing_support::BinaryRun run = testing_support::RunFivecard(data, options, script);
  EXPECT_EQ(run.status, 0) << options;
  return run.dumps();
}

// The sounds of a dump named `clip`.
std::vector<json> Sounds(const json& dump, const std::string& clip) {
  // Matches keep the dump's order, and sounds from before an earlier dump are still listed, so
  // back() is the latest one.
  std::vector<json> found;
  for (const json& s : dump["sounds"])
    if (s["clip"] == clip) found.push_back(s);
  return found;
}

// Searches depth first through the children. An empty result can mean that there is no such
// element or that it has no sprite.
std::string Sprite(const json& elements, const std::string& name) {
  for (const json& e : elements) {
    if (e["name"] == name) return e.value("sprite", "");
    if (e.contains("children"))
      if (std::string found = Sprite(e["children"], name); !found.empty()) return found;
  }
  return "";
}

TEST(SoundScriptTest, EachScreenHasItsPieceAndEachOpeningThePlayersCue) {
  testing_support::TempFolder data;
  // The menu's piece starts with the menu; the table's takes over once the
  // menu's has faded out; each opening is followed by the player's result
  // against that seat.
  const std::vector<json> dumps =
      RunGame(data, "--seed 7",
              "wait 0.1\ndump\ntap button_play\nwait 0.4\ntap stake0\nwait 0.1\ndump\nwait 2\ndump\n"
              "tap seat0_down0\ntap seat0_down1\ntap seat1\nwait 0.1\ndump\nwait 0.1\ndump\nquit\n");
  ASSERT_EQ(dumps.size(), 5u);
  const json& menu = dumps[0];
  ASSERT_EQ(Sounds(menu, "roneat").size(), 1u);
  EXPECT_LE(Sounds(menu, "roneat")[0]["time"].get<double>(), 1.0 / 60 + 1e-6) << "with the menu's first frame";
  EXPECT_EQ(menu["music"]["bgm"]["clip"], "roneat");
  EXPECT_TRUE(Sounds(dumps[1], "khim").empty()) << "not while the menu's piece fades out";
  ASSERT_EQ(dumps[2]["screen"], "GamePlay");
  ASSERT_EQ(Sounds(dumps[2], "khim").size(), 1u);
  EXPECT_EQ(dumps[2]["music"]["bgm"]["clip"], "khim");
  EXPECT_EQ(dumps[2]["music"]["bgm"]["playing"], true);

  const json& results = dumps[4]["table"]["results"];
  ASSERT_TRUE(results.contains("1")) << dumps[4]["table"];
  const int water = results["1"]["water"];
  // The sign of the player's water against seat 1 picks the clip: above zero "win", below zero
  // "lose", zero "draw".
  const std::string cue = water > 0 ? "win" : water < 0 ? "lose" : "draw";
  EXPECT_TRUE(Sounds(dumps[3], cue).empty()) << "the cue follows the opening's own sound";
  ASSERT_EQ(Sounds(dumps[4], cue).size(), 1u);
  const double opened = Sounds(dumps[4], "poich").at(0)["time"];
  // The cue comes 0.15 s after the opening's sound, give or take one frame of 1/60 s. The dumps
  // lie on either side of it, about 0.1 s and 0.2 s after the tap, so the first lacks the cue and
  // the second has it.
  EXPECT_NEAR(Sounds(dumps[4], cue)[0]["time"].get<double>() - opened, 0.15, 1.0 / 60 + 1e-6);
}

TEST(SoundScriptTest, TheMusicSwitchSilencesTheMusicOnlyAndBothSwitchesSurviveARestart) {
  testing_support::TempFolder data;
  // Shared by both runs; the 0.4 s let the settings open before a switch is tapped.
  const std::string open_settings = "wait 0.1\ntap button_settings\nwait 0.4\n";
  // Music off: the piece goes quiet at once, the clicks go on; then sound off.
  const std::vector<json> first =
      RunGame(data, "", open_settings + "tap music_switch\nwait 0.1\ndump\ntap sound_switch\nwait 0.1\ndump\nquit\n");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]["music"]["bgm"]["volume"], 0.0);
  // The latest sound is the click of the tap on the music switch itself.
  EXPECT_EQ(first[0]["sounds"].back()["clip"], "click");
  EXPECT_EQ(first[0]["sounds"].back()["volume"], 1.0) << "the music switch leaves the sounds on";
  EXPECT_EQ(first[1]["store"]["IsMusic"], 0);
  EXPECT_EQ(first[1]["store"]["IsSound"], 0);

  // The next run starts with both off; music back on is heard, sound still off.
  const std::vector<json> second =
      RunGame(data, "", "wait 0.1\ndump\n" + open_settings + "dump\ntap music_switch\nwait 0.1\ndump\nquit\n");
  ASSERT_EQ(second.size(), 3u);
  ASSERT_EQ(Sounds(second[0], "roneat").size(), 1u);
  EXPECT_EQ(Sounds(second[0], "roneat")[0]["volume"], 0.0) << "the menu's piece starts silent";
  EXPECT_EQ(Sprite(second[1]["elements"], "sound_switch"), "switch_off");
  EXPECT_EQ(Sprite(second[1]["elements"], "music_switch"), "switch_off");
  // A silenced click is still listed, with volume 0, so the test reads its volume instead of
  // expecting no entry.
  EXPECT_EQ(Sounds(second[1], "click").back()["volume"], 0.0) << "the sound switch kept";
  EXPECT_NEAR(second[2]["music"]["bgm"]["volume"].get<double>(), 0.3, 1e-6) << "where a piece settles";
  EXPECT_EQ(second[2]["store"]["IsMusic"], 1);
  EXPECT_EQ(second[2]["store"]["IsSound"], 0) << "the music switch leaves the sound switch alone";
}

}  // namespace
