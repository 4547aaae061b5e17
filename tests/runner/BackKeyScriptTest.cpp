/*
 * Runs the game binary once for each case, with a script that brings a layer up, dumps the state,
 * holds the back key and dumps again. Read boils each dump down to a Layers value, and the two
 * values are compared with the expected ones, so a change in a lower layer shows up as well as one
 * in the top layer. Money and the log tell apart endings that look the same on the screen, such as
 * a video skipped and a video watched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

namespace {

using nlohmann::json;

// What is on the screen, bottom up: the screen, an open panel, an ad, a
// dialog.
struct Layers {
  std::string screen;
  std::string panel;  // the open panel's element, or ""
  std::string ad;     // "interstitial", "rewarded" (the mobile network's), "video" (the other network's), or ""
  int dialog = 0;     // buttons of the dialog that is up: 2 a question, 1 a message, 0 none

  bool operator==(const Layers&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Layers& l) {
    return out << "{" << l.screen << ", panel '" << l.panel << "', ad '" << l.ad << "', dialog " << l.dialog << "}";
  }
};

// The values of ad and panel are overwritten as the checks go on, so if several were up at once
// the last one checked would be reported.
Layers Read(const json& dump) {
  Layers layers;
  layers.screen = dump["screen"];
  for (const char* panel : {"panel_level_select", "panel_setting", "results_panel"})
    if (const json* e = testing_support::FindElement(dump["elements"], panel); e && (*e)["active"] == true)
      layers.panel = panel;
  // An ad network's entry may be absent from the dump, and indexing a const json by a missing key
  // is not allowed, hence the contains() tests.
  const json& ads = dump["ads"];
  if (ads.contains("mobile") && ads["mobile"]["interstitialOnScreen"] == true) layers.ad = "interstitial";
  if (ads.contains("mobile") && ads["mobile"]["rewardedOnScreen"] == true) layers.ad = "rewarded";
  if (ads.contains("video") && !ads["video"]["showing"].is_null()) layers.ad = "video";
  if (!dump["dialog"].is_null()) layers.dialog = dump["dialog"]["buttons"];
  return layers;
}

// A store without a Money entry counts as 1000, so the difference between two dumps holds even if
// the entry is first written between them.
int Money(const json& dump) { return dump["store"].value("Money", 1000); }

bool Logged(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

constexpr const char* kMenu = "--seed 7";
constexpr const char* kTable = "--seed 7 --screen GamePlay --stake 0";
constexpr const char* kAdsTest = "--seed 7 --screen AdsTest";
// Plays one round: two of the player's cards go up, the three opponents are opened, and the wait
// lasts until the results and their interstitial are there. The fixed seed keeps the deal the same
// on each run.
constexpr const char* kToResults =
    "wait 0.1\ntap seat0_down0\ntap seat0_down1\ntap seat1\ntap seat2\ntap seat3\nwait 1.3\n";
// The script makes the video ready itself with autofill off, so the tap on the gift does not
// depend on when an ad would have loaded.
constexpr const char* kGiftVideo = "ads video autofill off\nads video ready\nwait 0.5\ntap button_gift\nwait 0.5\n";
// Half a second in, the video has not reached its reward; cases that need the reward add a wait of
// 5 seconds.
constexpr const char* kMobileVideo = "wait 1.5\ntap VideoAdsButton\nwait 0.5\n";

// The back key held for half a second over each kind of layer acts on that
// layer alone: the layers below it stay as they were, and the held key goes
// no further.
TEST(BackKeyScriptTest, EachPressActsOnTheTopmostLayerOnly) {
  struct Case {
    const char* what;
    const char* options;
    std::string reach;  // the script that brings the layer up
    Layers before, after;
    int money_change = 0;
    const char* logged = nullptr;  // a log line the press leads to
    const char* not_logged = nullptr;
  };
  const Case cases[] = {
      {"the quit question is cancelled", kMenu, "wait 0.5\nkey back down\nwait 0.1\nkey back up\nwait 0.1\n",
       {"Menu", "", "", 2}, {"Menu", "", "", 0}},
      {"the stake refusal is closed, the stake panel stays", kMenu, "wait 0.5\ntap button_play\nwait 0.4\ntap stake1\n",
       {"Menu", "panel_level_select", "", 1}, {"Menu", "panel_level_select", "", 0}},
      {"the interstitial is closed, the results stay", kTable, kToResults,
       {"GamePlay", "results_panel", "interstitial", 0}, {"GamePlay", "results_panel", "", 0}},
      {"the mobile network's video is skipped before its reward", kAdsTest, kMobileVideo,
       {"AdsTest", "", "rewarded", 0}, {"AdsTest", "", "", 0}, 0, "HandleRewardBasedVideoClosed event received",
       "HandleRewardBasedVideoRewarded"},
      {"the mobile network's video is closed after its reward", kAdsTest, std::string(kMobileVideo) + "wait 5\n",
       {"AdsTest", "", "rewarded", 0}, {"AdsTest", "", "", 0}, 0, "HandleRewardBasedVideoRewarded event received for"},
      {"the gift's video is skipped and pays nothing", kMenu, kGiftVideo, {"Menu", "", "video", 0},
       {"Menu", "", "", 0}},
      {"the gift's video watched to its end is closed and pays", kMenu, std::string(kGiftVideo) + "wait 5\n",
       {"Menu", "", "video", 0}, {"Menu", "", "", 0}, 1000},
      {"the stake panel closes", kMenu, "wait 0.5\ntap button_play\nwait 0.4\n", {"Menu", "panel_level_select", "", 0},
       {"Menu", "", "", 0}},
      {"the settings panel closes", kMenu, "wait 0.5\ntap button_settings\nwait 0.4\n", {"Menu", "panel_setting", "", 0},
       {"Menu", "", "", 0}},
      {"the results panel leaves for the menu", kTable, std::string(kToResults) + "tap AdInterstitialClose\nwait 0.2\n",
       {"GamePlay", "results_panel", "", 0}, {"Menu", "", "", 0}},
      {"the menu asks to quit", kMenu, "wait 0.5\n", {"Menu", "", "", 0}, {"Menu", "", "", 2}},
      {"the table leaves for the menu", kTable, "wait 0.1\n", {"GamePlay", "", "", 0}, {"Menu", "", "", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder folder;
    // The half second of holding is what would expose a key that acts twice. With the interstitial
    // over the results, a second action would leave for the menu, and the last dump would read
    // Menu instead of GamePlay with results_panel.
    const testing_support::BinaryRun run = testing_support::RunFivecard(
        folder, c.options, c.reach + "dump\nkey back down\nwait 0.5\nkey back up\nwait 0.5\ndump\n");
    EXPECT_EQ(run.status, 0);
    // A script command that fails reports an error line, which would mean that the layer was
    // perhaps not reached in the intended way.
    for (const std::string& line : run.err) EXPECT_EQ(line.find("error:"), std::string::npos) << line;
    const std::vector<json> dumps = run.dumps();
    // Both dumps are indexed below, so a wrong count ends the test here, along with the cases
    // still to come.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(Read(dumps[0]), c.before);
    EXPECT_EQ(Read(dumps[1]), c.after);
    EXPECT_EQ(Money(dumps[1]) - Money(dumps[0]), c.money_change);
    // The log of the whole run is searched, the reaching script included, so a line in not_logged
    // must not appear at any point.
    if (c.logged) {
      EXPECT_TRUE(Logged(run.err, c.logged)) << c.logged;
    }
    if (c.not_logged) {
      EXPECT_FALSE(Logged(run.err, c.not_logged)) << c.not_logged;
    }
  }
}

}  // namespace
