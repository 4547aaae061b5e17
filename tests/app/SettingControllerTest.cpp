/*
 * Opens the settings panel from the menu, taps its switch or its close button, and compares the
 * stored value, the picture shown, the click's volume and the game state.
 */
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "platform/ui/Image.h"
#include "support/MenuFixture.h"

namespace {

class SettingControllerTest : public testing_support::MenuFixture {
 protected:
  void OpenSettings() {
    LoadMenu();
    TapAndWait("ButtonSettings");
    ASSERT_TRUE(Visible("PanelSetting"));
    // Drops the sound of the tap that opened the panel, so only later clicks are measured.
    backend().audio().Clear();
  }
  std::string Switch() { return Find("SoundSwitch").GetComponent<engine::Image>()->sprite().name; }
  // The volume of the last click heard.
  float LastClickVolume() {
    const auto plays = backend().audio().plays();
    if (plays.empty()) throw std::runtime_error("nothing played");
    return plays.back().volume;
  }
};

TEST_F(SettingControllerTest, SwitchShowsOnOnlyForOneAndATapStoresTheOther) {
  struct Case {
    int stored;
    const char* shown;
    int after_tap;
    const char* shown_after;
  };
  // The 5 shows that any value but 1 counts as off: the switch shows off and the tap stores 1.
  for (const Case& c : {Case{1, "switch_on", 0, "switch_off"}, Case{0, "switch_off", 1, "switch_on"},
                        Case{5, "switch_off", 1, "switch_on"}}) {
    SCOPED_TRACE(c.stored);
    // Stored before the panel is opened, so that the panel shows it on opening.
    store().SetInt("IsSound", c.stored);
    OpenSettings();
    EXPECT_EQ(GameSystem::Instane().gameState, GameState::SETTING);
    EXPECT_EQ(Switch(), c.shown);
    Tap("SoundSwitch");
    EXPECT_EQ(store().GetInt("IsSound", -1), c.after_tap);
    EXPECT_EQ(Switch(), c.shown_after);
  }
}

TEST_F(SettingControllerTest, ClickIsHeardTurningTheSoundOffAndSilentTurningItOn) {
  OpenSettings();
  Tap("SoundSwitch");  // on -> off
  EXPECT_GT(LastClickVolume(), 0.0f);
  Tap("SoundSwitch");  // off -> on
  // The click follows the setting from before the tap. It is still played, at volume 0; had it
  // been left out, the last click would be the audible one from the first tap.
  EXPECT_EQ(LastClickVolume(), 0.0f);
}

TEST_F(SettingControllerTest, CloseGoesHomeAtOnceAndHidesAfterTheAnimation) {
  OpenSettings();
  Tap("SettingClose");
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::HOME);
  EXPECT_TRUE(Visible("PanelSetting")) << "still animating";
  // Gives the closing animation time to finish; the game state had already changed at the tap.
  Advance(0.4);
  EXPECT_FALSE(Visible("PanelSetting"));
  EXPECT_EQ(store().GetInt("IsMusic", 1), 1) << "the panel has no music switch";
}

}  // namespace
