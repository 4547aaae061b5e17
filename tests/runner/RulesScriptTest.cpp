#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

namespace {

using nlohmann::json;
using testing_support::FindElement;

constexpr int kPages = 6;

bool Active(const json& dump, const std::string& name) {
  const json* e = FindElement(dump["elements"], name);
  return e && (*e)["active"] == true;
}

// The page on show, or -1 when the panel is closed.
int Page(const json& dump) {
  if (!Active(dump, "panel_rules")) return -1;
  int shown = -1;
  for (int i = 0; i < kPages; ++i)
    if (Active(dump, "rules_page" + std::to_string(i))) {
      EXPECT_EQ(shown, -1) << "one page at a time";
      shown = i;
    }
  return shown;
}

// On the menu and on the table: "?" opens the first page; a tap on the page,
// the arrows and a swipe turn it; a short drag does not; the first and last
// pages stay; one press of the back key closes the panel and nothing else,
// and the next one reaches the screen.
TEST(RulesScriptTest, HowToPlayOpensOnBothScreensTurnsItsPagesAndTheBackKeyClosesIt) {
  struct Case {
    const char* options;
    const char* reach;
    const char* screen;
    const char* after_second_press;  // the screen after the press that reaches it
    int dialog_buttons;              // and the dialog it brings
  };
  const Case cases[] = {
      {"--seed 7", "wait 0.5\n", "Menu", "Menu", 2},
      {"--seed 7 --screen GamePlay --stake 0", "wait 0.1\n", "GamePlay", "Menu", 0},
  };
  const std::string back = "key back down\nwait 0.1\nkey back up\nwait 0.3\ndump\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    testing_support::TempFolder folder;
    const testing_support::BinaryRun run = testing_support::RunFivecard(
        folder, c.options,
        std::string(c.reach) +
            "tap button_rules\nwait 0.4\ndump\ntap rules_page0\ndump\ntap rules_previous\ndump\n"
            "drag rules_page0 -200 0\ndump\ndrag rules_page1 200 0\ndump\ndrag rules_page0 -40 0\ndump\n"
            "tap rules_page0\ntap rules_next\ntap rules_next\ntap rules_next\ntap rules_next\ndump\n"
            "drag rules_page5 -200 0\ndump\n" +
            back + back + "quit\n");
    EXPECT_EQ(run.status, 0);
      const std::vector<json> d = run.dumps();
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(Page(d[0]), 0);
    EXPECT_FALSE(Active(d[0], "rules_previous")) << "nothing before the first page";
    EXPECT_EQ(FindElement(d[0]["elements"], "rules_number")->at("text"), "1/6");
    EXPECT_EQ(Page(d[1]), 1) << "a tap on the page";
    EXPECT_EQ(Page(d[2]), 0) << "the left arrow";
    EXPECT_EQ(Page(d[3]), 1) << "a swipe to the left";
    EXPECT_EQ(Page(d[4]), 0) << "a swipe to the right";
    EXPECT_EQ(Page(d[5]), 0) << "a short drag turns nothing";
    EXPECT_EQ(Page(d[6]), 5);
    EXPECT_FALSE(Active(d[6], "rules_next")) << "nothing after the last page";
    EXPECT_EQ(Page(d[7]), 5);
    EXPECT_EQ(FindElement(d[6]["elements"], "rules_title")->at("text"), "ឧទាហរណ៍");
    // The example is settled by the rules: +3 for the down group, -1 for the up.
    EXPECT_EQ(FindElement(d[6]["elements"], "rules_page5_down_waters")->at("text"), "+3");
    EXPECT_EQ(FindElement(d[6]["elements"], "rules_page5_up_waters")->at("text"), "-1");
    EXPECT_EQ(FindElement(d[6]["elements"], "rules_page5_label_text")->at("text"), "2 x 100៛ = +200៛");
    EXPECT_EQ(Page(d[8]), -1) << "the back key closes the panel";
    EXPECT_EQ(d[8]["screen"], c.screen) << "and nothing else";
    EXPECT_TRUE(d[8]["dialog"].is_null());
    EXPECT_EQ(d[9]["screen"], c.after_second_press);
    EXPECT_EQ(d[9]["dialog"].is_null() ? 0 : d[9]["dialog"]["buttons"].get<int>(), c.dialog_buttons);
  }
}

}  // namespace
