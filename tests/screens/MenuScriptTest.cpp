#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "util/MoneyFormat.h"

namespace {

using nlohmann::json;
using testing_support::FindElement;

// Runs the real program headless on `script` with a fresh data folder.
testing_support::BinaryRun RunScript(const std::string& script) {
  testing_support::TempFolder folder;
  return testing_support::RunFivecard(folder, "--seed 7", script);
}

std::string TextOf(const json& dump, const std::string& name) {
  const json* e = FindElement(dump["elements"], name);
  return e ? e->value("text", "") : "<no " + name + ">";
}

int StoredMoney(const json& dump) { return dump["store"].value("Money", 1000); }

// From a fresh store, without --screen: the menu, a whole game at the first
// stake (its results come with an interstitial, closed at once), back to the
// menu, a rewarded video watched to the end, and the quit
// question confirmed.
TEST(MenuScriptTest, FromAFreshStoreThroughAGameBackToTheMenuAndOut) {
  const testing_support::BinaryRun run = RunScript(R"(wait 0.5
dump
tap button_play
wait 0.4
tap stake0
wait 0.2
dump
tap seat0_down0
tap seat0_down1
tap seat1
tap seat2
tap seat3
wait 1.1
dump
wait 0.2
tap AdInterstitialClose
wait 0.2
tap button_results_back
wait 0.5
dump
ads video ready
tap button_gift
wait 0.5
ads show finished
wait 0.5
dump
key back down
wait 0.1
dump
dialog confirm
dump
)");
  EXPECT_EQ(run.status, 0);
  for (const std::string& line : run.err) EXPECT_EQ(line.find("error:"), std::string::npos) << line;
  const std::vector<json> dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 6u) << "nothing runs after the quit is confirmed";

  const json& opened = dumps[0];
  EXPECT_EQ(opened["screen"], "Menu");
  EXPECT_EQ(TextOf(opened, "money_text"), "1,000៛");
  EXPECT_FALSE(opened["store"].contains("Money")) << "a fresh store";

  EXPECT_EQ(dumps[1]["screen"], "GamePlay");
  EXPECT_EQ(dumps[1]["store"]["MoneyPlay"], 0);
  const json* results = FindElement(dumps[2]["elements"], "results_panel");
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->at("active").get<bool>()) << "the game ended";

  const json& back = dumps[3];
  EXPECT_EQ(back["screen"], "Menu");
  EXPECT_EQ(TextOf(back, "money_text"), util::MoneyDisplay(StoredMoney(back)));

  const json& rewarded = dumps[4];
  EXPECT_EQ(StoredMoney(rewarded), StoredMoney(back) + 1000);
  EXPECT_EQ(TextOf(rewarded, "money_text"), util::MoneyDisplay(StoredMoney(rewarded)));

  const json& asking = dumps[5]["dialog"];
  ASSERT_TRUE(asking.is_object());
  EXPECT_EQ(asking["buttons"], 2);
  EXPECT_EQ(asking["title"], "\u200Bព័ត៏មាន !");
  EXPECT_EQ(asking["message"], "តើអ្នកប្រាកដជាចង់  បិទល្បែងនេះមែនទេ\u200B  ?");
}

}  // namespace
