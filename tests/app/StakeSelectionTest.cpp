/*
 * Drives the stake row of the menu through simulated taps and drags, then reads the outcome from
 * the game state, the store, the dialog and the current screen. Tests open the panel first, since
 * the stake buttons are looked up by name inside it. A tap sets the money threshold at once, and a
 * following frame settles whether the table opens or a refusal is shown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/DialogTexts.h"
#include "app/GameData.h"
#include "app/GameSystem.h"
#include "platform/dialog/NativeDialog.h"
#include "support/MenuFixture.h"

namespace {

class StakeSelectionTest : public testing_support::MenuFixture {
 protected:
  // The assertion sits in a void helper, so a failure returns from here but does not end the
  // calling test.
  void OpenStakes() {
    LoadMenu();
    TapAndWait("button_play");
    ASSERT_TRUE(Visible("panel_level_select"));
  }
  // Scrolls the row until the stake button is on the screen, then taps it.
  void TapStake(int level) {
    const std::string name = "stake" + std::to_string(level);
    // The limit of ten drags ends the loop if the row stops moving; 1180 leaves 100 pixels to the
    // right edge at 1280, so the tap does not land on a half-hidden button.
    for (int i = 0; i < 10 && engine::ScreenCenter(Find(name)).x > 1180; ++i) DragSideways("stake_viewport", -400);
    Tap(name);
  }
  dialog::NativeDialog& dialog() { return dialog::NativeDialog::Instance(); }
};

TEST_F(StakeSelectionTest, EnoughMoneyEntersTheTableAndTooLittleNamesTheSumNeeded) {
  struct Case {
    std::optional<int> money;  // none: a fresh install
    int level;
    const char* needed;  // null: accepted
  };
  // The threshold is eight stakes, and having exactly that sum is enough: 800 opens level 0 while
  // 799 does not. A fresh install can afford level 0 but not the 4,000 of level 1.
  const Case cases[] = {
      {800, 0, nullptr},     {799, 0, "800៛"},       {std::nullopt, 0, nullptr},
      {std::nullopt, 1, "4,000៛"}, {79999999, 8, "80,000,000៛"}, {80000000, 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.money.value_or(1000)));
    if (c.money) store().SetInt("Money", *c.money);
    OpenStakes();
    TapStake(c.level);
    // Holds for accepted and refused taps alike, so it is checked before the two outcomes part.
    EXPECT_EQ(GameSystem::Instane().money_target, app::GameData::kStakes[static_cast<std::size_t>(c.level)] * 8);
    Frame();
    if (!c.needed) {
      EXPECT_EQ(engine().screenName(), "GamePlay");
      EXPECT_EQ(store().GetInt("MoneyPlay", -1), c.level);
      EXPECT_FALSE(dialog().isShowing());
      engine().LoadScreen("Menu");
      Frame();
      continue;
    }
    EXPECT_EQ(engine().screenName(), "Menu");
    EXPECT_TRUE(Visible("panel_level_select"));
    EXPECT_EQ(GameSystem::Instane().gameState, GameState::MODESELECT);
    ASSERT_TRUE(dialog().isShowing());
    const dialog::DialogContent& d = *dialog().content();
    EXPECT_FALSE(d.two_buttons);
    EXPECT_EQ(d.title, app::texts::kTitle);
    // The zero-width space before the exclamation mark is invisible but belongs to the compared
    // text.
    EXPECT_EQ(d.message, std::string("ដើម្បីលេងទឹកនេះបានអ្នកត្រូវមានទឹកប្រាក់ ") + c.needed + " ទើបលេងបាន\u200B !");
    EXPECT_EQ(d.close_label, "មិនយល់ព្រម");
    dialog().Answer(dialog::DialogChoice::Close);
    EXPECT_FALSE(store().HasKey("MoneyPlay")) << "a refusal stores no level";
  }
}

// Closing the refusal does not reset the threshold; the next tap overwrites it, here 4000 with
// 800.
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
  // The reference is used again after the panel is closed and reopened, so the row has to stay the
  // same object throughout.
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
  const engine::Vec2 gift = engine::ScreenCenter(Find("button_gift"));
  backend().QueueTap(gift);
  Frame();
  EXPECT_EQ(engine().eventSystem().HitTest(engine(), gift)->name(), "panel_level_select");
  // Leaves time for a late reaction of the menu behind, which would change the state.
  Advance(1.0);
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::MODESELECT) << "nothing behind the panel reacted";
}

}  // namespace
