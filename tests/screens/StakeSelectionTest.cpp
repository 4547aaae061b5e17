#include <gtest/gtest.h>

#include "ads/VideoAdsManager.h"
#include "app/GameData.h"
#include "app/GameSystem.h"
#include "app/Item.h"
#include "platform/dialog/NativeDialog.h"
#include "support/MenuFixture.h"
#include "util/MoneyFormat.h"

namespace {

class StakeSelectionTest : public testing_support::MenuFixture {
 protected:
  void OpenStakes() {
    LoadMenu();
    TapAndWait("button_play");
    // A fatal assertion in a helper ends just the helper, so after a failure here the test still
    // runs on and may report further errors.
    ASSERT_TRUE(Visible("panel_level_select"));
  }
  // Scrolls the row until the stake button is on the screen, then taps it.
  void TapStake(int level) {
    const std::string name = "stake" + std::to_string(level);
    // Stopping at 1180 keeps the button's centre 100 units inside the right edge at 1280. The
    // limit of ten drags ends the loop if the row does not move, so the test fails rather than
    // hangs.
    for (int i = 0; i < 10 && engine::ScreenCenter(Find(name)).x > 1180; ++i) DragSideways("stake_viewport", -400);
    Tap(name);
  }
  dialog::NativeDialog& dialog() { return dialog::NativeDialog::Instance(); }

  void ExpectEntered(int level) {
    EXPECT_EQ(engine().screenName(), "GamePlay");
    // The default is -1 because 0 is a real level: with 0, a missing key would pass for the first
    // stake.
    EXPECT_EQ(store().GetInt("MoneyPlay", -1), level);
    EXPECT_FALSE(dialog().isShowing());
  }
  // The panel stays open under a message naming the money needed.
  void ExpectRefused(const char* needed) {
    EXPECT_EQ(engine().screenName(), "Menu");
    EXPECT_TRUE(Visible("panel_level_select"));
    EXPECT_EQ(GameSystem::Instane().gameState, GameState::MODESELECT);
    // Fatal because the content is dereferenced on the next line.
    ASSERT_TRUE(dialog().isShowing());
    const dialog::DialogContent& d = *dialog().content();
    EXPECT_FALSE(d.two_buttons);
    EXPECT_EQ(d.title, "\u200B\u1796\u17d0\u178f\u17cf\u1798\u17b6\u1793 !");
    EXPECT_EQ(d.message, std::string("ដើម្បីលេងទឹកនេះបានអ្នកត្រូវមានទឹកប្រាក់ ") + needed + " ទើបលេងបាន\u200B !");
    EXPECT_EQ(d.close_label, "មិនយល់ព្រម");
  }
};

TEST_F(StakeSelectionTest, EnoughMoneyEntersTheTableAndTooLittleNamesTheSumNeeded) {
  struct Case {
    int money;
    int level;
    const char* needed;  // null: accepted
  };
  // The cases sit on both sides of a threshold. Level 0 has a stake of 100, so 100 * 8 = 800 is
  // accepted and 799 refused; level 8 turns at 10,000,000 * 8 = 80,000,000.
  const Case cases[] = {
      {800, 0, nullptr},          {799, 0, "800៛"},     {3999, 1, "4,000៛"},
      {79999999, 8, "80,000,000៛"}, {80000000, 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.money));
    store().SetInt("Money", c.money);
    // No case uses level 3, so an accepted stake must overwrite it and a refused one must leave
    // it.
    store().SetInt("MoneyPlay", 3);
    OpenStakes();
    TapStake(c.level);
    // The threshold is set for refused stakes too, so this check stands before the two outcomes
    // part.
    EXPECT_EQ(GameSystem::Instane().money_target, app::GameData::kStakes[static_cast<std::size_t>(c.level)] * 8);
    Frame();
    if (!c.needed) {
      ExpectEntered(c.level);
      continue;
    }
    ExpectRefused(c.needed);
    EXPECT_EQ(store().GetInt("MoneyPlay", -1), 3) << "a refusal stores no level";
    // Without this the dialog would still be open in the next round, where an accepted stake
    // expects none.
    dialog().Answer(dialog::DialogChoice::Close);
  }
}

// The stakes the money cannot open are locked with the sum they need, on
// exactly those; below the smallest sum the menu points to the gift. A tap
// on a locked stake still gets the money check's own message.
TEST_F(StakeSelectionTest, StakesTheMoneyCannotOpenAreLockedWithTheSumTheyNeed) {
  struct Case {
    int money;
    int open;  // the stakes open, from the first
  };
  for (const Case& c : {Case{600, 0}, Case{799, 0}, Case{800, 1}, Case{1000, 1}, Case{8000, 3}, Case{80000000, 9}}) {
    SCOPED_TRACE("with " + std::to_string(c.money));
    store().SetInt("Money", c.money);
    LoadMenu();
    EXPECT_EQ(Visible("money_short"), c.open == 0) << "the menu points to the gift";
    TapAndWait("button_play");
    for (int level = 0; level < app::GameData::kStakeLevelCount; ++level) {
      const std::string lock = "stake" + std::to_string(level) + "_lock";
      EXPECT_EQ(Visible(lock), level >= c.open) << lock;
      EXPECT_EQ(TextOf(lock + "_text"),
                util::RielText(app::GameData::kStakes[static_cast<std::size_t>(level)] * 8));
    }
    Tap("stake_close");
  }
  store().SetInt("Money", 600);
  OpenStakes();
  TapStake(0);
  Frame();
  ExpectRefused("800៛");
}

// The gift that brings the money to the smallest sum takes the pointer away,
// and the stake it opens is unlocked when the panel opens next.
TEST_F(StakeSelectionTest, TheGiftThatOpensAStakeTakesThePointerAway) {
  store().SetInt("Money", 600);
  LoadMenu();
  ASSERT_TRUE(Visible("money_short"));
  VideoAdsManager::OnFinished.Invoke();
  EXPECT_FALSE(Visible("money_short"));
  TapAndWait("button_play");
  EXPECT_FALSE(Visible("stake0_lock"));
  EXPECT_TRUE(Visible("stake1_lock"));
}

// With nothing stored, the starting money has to lie between the first two thresholds: at least
// 800 and below 4,000.
TEST_F(StakeSelectionTest, FreshInstallEntersTheFirstLevelOnly) {
  OpenStakes();
  TapStake(1);
  Frame();
  ExpectRefused("4,000៛");
  EXPECT_FALSE(store().HasKey("MoneyPlay"));
  dialog().Answer(dialog::DialogChoice::Close);
  TapStake(0);
  Frame();
  ExpectEntered(0);
}

TEST_F(StakeSelectionTest, RefusedThresholdStaysUntilTheNextStake) {
  OpenStakes();
  TapStake(1);
  EXPECT_EQ(GameSystem::Instane().money_target, 4000);
  dialog().Answer(dialog::DialogChoice::Close);
  Frame();
  EXPECT_EQ(GameSystem::Instane().money_target, 4000);
  TapStake(0);
  EXPECT_EQ(GameSystem::Instane().money_target, 800);
}

TEST_F(StakeSelectionTest, RowScrollsSidewaysAndReopensAtItsStart) {
  OpenStakes();
  // This reference is used again after the panel is closed and reopened, so the test counts on the
  // same row object being kept.
  engine::HostObject& row = Find("stake_content");
  EXPECT_GT(engine::ScreenCenter(Find("stake8")).x, 1280) << "the last stakes start off the screen";
  DragSideways("stake_viewport", -500);
  EXPECT_FLOAT_EQ(row.anchoredPosition().x, -500);
  DragSideways("stake_viewport", -5000);
  EXPECT_LT(engine::ScreenCenter(Find("stake8")).x, 1280) << "dragged to its end, the last stake is in view";

  Tap("stake_close");
  EXPECT_FALSE(Visible("panel_level_select")) << "closing needs no animation";
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::HOME);
  TapAndWait("button_play");
  EXPECT_FLOAT_EQ(row.anchoredPosition().x, 0);
}

TEST_F(StakeSelectionTest, PanelTakesTheTapsMeantForTheMenuBehindIt) {
  OpenStakes();
  // The tap is queued as a bare point, leaving the engine to decide which object under it receives
  // the tap.
  const engine::Vec2 gift = engine::ScreenCenter(Find("button_gift"));
  backend().QueueTap(gift);
  Frame();
  EXPECT_EQ(engine().eventSystem().HitTest(engine(), gift)->name(), "panel_level_select");
  // A full second gives a delayed button action behind the panel time to show itself.
  Advance(1.0);
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::MODESELECT) << "nothing behind the panel reacted";
}

// A button set up with a level the table does not have: a log line, and
// nothing else changes.
TEST_F(StakeSelectionTest, StakeButtonWithAnUnknownLevelDoesNothing) {
  OpenStakes();
  // Levels run from 0 to 8, so 9 is the first value past the end.
  Find("stake0").GetComponent<app::Item>()->ID = 9;
  Tap("stake0");
  Frame();
  EXPECT_TRUE(log().Contains("Stake button with level 9 outside 0..8 ignored"));
  EXPECT_EQ(engine().screenName(), "Menu");
  EXPECT_FALSE(dialog().isShowing());
  // Still zero: the level is checked before a threshold is worked out from it.
  EXPECT_EQ(GameSystem::Instane().money_target, 0);
  EXPECT_FALSE(store().HasKey("MoneyPlay"));
}

}  // namespace
