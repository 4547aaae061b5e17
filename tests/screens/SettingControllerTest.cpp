/*
 * Opens the settings panel from the menu, taps its switches and compares the sprite shown, the
 * value stored and the sound heard. Stored values are written before the panel is opened, because
 * the switches take their first picture from them. The pace and the audio system are reached
 * through process-wide singletons, so the tests also read the live objects to see that a tap acts
 * at once and not just on the store.
 */
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/ui/Image.h"
#include "support/MenuFixture.h"
#include "util/Motion.h"

namespace {

class SettingControllerTest : public testing_support::MenuFixture {
 protected:
  // Loads the menu anew each time, so one test can open the panel repeatedly with different stored
  // values. Clearing the recorded sounds at the end drops the click that opened the panel.
  void OpenSettings() {
    LoadMenu();
    TapAndWait("button_settings");
    ASSERT_TRUE(Visible("panel_setting"));
    backend().audio().Clear();
  }
  std::string Switch(const char* name) { return Find(name).GetComponent<engine::Image>()->sprite().name; }
  // The volume of the last click heard.
  float LastClickVolume() {
    const auto plays = backend().audio().plays();
    // back() on an empty list is undefined, and a function returning a value cannot use a fatal
    // assertion; the exception fails the test instead.
    if (plays.empty()) throw std::runtime_error("nothing played");
    return plays.back().volume;
  }
};

TEST_F(SettingControllerTest, EachSwitchShowsOnOnlyForOneAndATapStoresTheOther) {
  struct Case {
    int stored;
    const char* shown;
    int after_tap;
    const char* shown_after;
  };
  struct Toggle {
    const char* name;
    const char* key;
    const char* other_key;
  };
  for (const Toggle& sw : {Toggle{"sound_switch", "IsSound", "IsMusic"}, Toggle{"music_switch", "IsMusic", "IsSound"}}) {
    // On means exactly 1, not merely nonzero: a stored 5 shows as off, and the tap then writes 1
    // as it would from 0.
    for (const Case& c : {Case{1, "switch_on", 0, "switch_off"}, Case{0, "switch_off", 1, "switch_on"},
                          Case{5, "switch_off", 1, "switch_on"}}) {
      SCOPED_TRACE(testing::Message() << sw.name << " stored " << c.stored);
      store().SetInt(sw.key, c.stored);
      // Reset for each case so that a tap writing to the wrong key shows up as a changed value
      // below.
      store().SetInt(sw.other_key, 1);
      OpenSettings();
      EXPECT_EQ(GameSystem::Instane().gameState, GameState::SETTING);
      EXPECT_EQ(Switch(sw.name), c.shown);
      Tap(sw.name);
      // The default of -1 is no switch value, so a key that was never written cannot pass as off.
      EXPECT_EQ(store().GetInt(sw.key, -1), c.after_tap);
      EXPECT_EQ(Switch(sw.name), c.shown_after);
      EXPECT_EQ(store().GetInt(sw.other_key, -1), 1) << "the other switch is left alone";
    }
  }
}

TEST_F(SettingControllerTest, TheMusicSwitchActsOnTheMusicAtOnceAndTheClickFollowsTheSoundSwitch) {
  OpenSettings();
  Advance(2.0);  // the menu's piece has settled
  const playback::AudioSource& music = *audio::AudioSystem::Instance().audio_source_bgm;
  ASSERT_TRUE(music.isPlaying());
  ASSERT_NEAR(music.volume(), audio::config::kMusicBedVolume, 0.011f);
  Tap("music_switch");  // on -> off
  // Switching the music off takes its volume to zero without stopping the source, which is why it
  // can come back at once and still be playing at the end.
  EXPECT_EQ(music.volume(), 0.0f);
  EXPECT_GT(LastClickVolume(), 0.0f) << "the music switch leaves the sounds on";
  Tap("music_switch");  // off -> on
  EXPECT_FLOAT_EQ(music.volume(), audio::config::kMusicBedVolume) << "back where a piece settles";
  Tap("sound_switch");  // sound off
  EXPECT_FLOAT_EQ(music.volume(), audio::config::kMusicBedVolume) << "the sound switch leaves the music alone";
  EXPECT_TRUE(music.isPlaying()) << "the piece went on meanwhile";
}

// The click follows the sound setting as it was before the tap: on to off is heard, off to on is
// not. The silent click is still recorded, with volume 0; were it missing, the last entry would be
// the first, audible one.
TEST_F(SettingControllerTest, ClickIsHeardTurningTheSoundOffAndSilentTurningItOn) {
  OpenSettings();
  Tap("sound_switch");  // on -> off
  EXPECT_GT(LastClickVolume(), 0.0f);
  Tap("sound_switch");  // off -> on
  EXPECT_EQ(LastClickVolume(), 0.0f);
}

TEST_F(SettingControllerTest, CloseGoesHomeAtOnceAndHidesAfterTheAnimation) {
  OpenSettings();
  Tap("setting_close");
  // The state changes with the tap itself, while the panel stays visible until its closing
  // animation has run, within 0.4 seconds.
  EXPECT_EQ(GameSystem::Instane().gameState, GameState::HOME);
  EXPECT_TRUE(Visible("panel_setting")) << "still animating";
  Advance(0.4);
  EXPECT_FALSE(Visible("panel_setting"));
  // Neither key was set by this test, so their absence also shows that opening the panel writes no
  // defaults.
  EXPECT_FALSE(store().HasKey("IsMusic")) << "closing stores no switch";
  EXPECT_FALSE(store().HasKey("IsSound"));
}

TEST_F(SettingControllerTest, TheFourColourDeckIsOffUnlessSavedOnAndATapSavesTheOther) {
  struct Case {
    int stored;  // -1: never saved
    const char* shown;
    int after_tap;
    const char* shown_after;
  };
  // The never-saved case has to come first, since its tap saves the key and the store keeps it for
  // the later cases. Unlike the sound switch, which shows on with nothing stored, this one starts
  // off.
  for (const Case& c : {Case{-1, "switch_off", 1, "switch_on"}, Case{1, "switch_on", 0, "switch_off"},
                        Case{7, "switch_off", 1, "switch_on"}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) store().SetInt("FourColourDeck", c.stored);
    OpenSettings();
    const auto shown = [&] { return Find("four_colour_switch").GetComponent<engine::Image>()->sprite().name; };
    EXPECT_EQ(shown(), c.shown);
    Tap("four_colour_switch");
    EXPECT_EQ(store().GetInt("FourColourDeck", -1), c.after_tap);
    EXPECT_EQ(shown(), c.shown_after);
    EXPECT_EQ(backend().audio().plays().back().clip, "click");
    EXPECT_EQ(Switch("sound_switch"), "switch_on") << "the sound switch is left alone";
  }
}

// The speed switch shows the pace the game plays at; each tap steps it on,
// sets it at once and saves it, the sound switch untouched.
TEST_F(SettingControllerTest, TheSpeedSwitchStepsThroughThePacesAndSavesEach) {
  // The pace outlives a single test, so it is set before the panel opens and draws its switch.
  util::Motion::Get().SetSpeed(util::MotionSpeed::Normal);
  OpenSettings();
  auto shown = [this] { return Find("speed_switch").GetComponent<engine::Image>()->sprite().name; };
  EXPECT_EQ(shown(), "speed_normal");
  struct Step {
    util::MotionSpeed pace;
    const char* sprite;
    int stored;
  };
  // Each step starts from the pace the last one left: Normal to Fast stores 1, Fast to Off stores
  // 2, Off to Normal stores 0. The full circle also leaves the shared pace at Normal.
  for (const Step& s : {Step{util::MotionSpeed::Fast, "speed_fast", 1}, Step{util::MotionSpeed::Off, "speed_off", 2},
                        Step{util::MotionSpeed::Normal, "speed_normal", 0}}) {
    SCOPED_TRACE(s.sprite);
    Tap("speed_switch");
    EXPECT_EQ(util::Motion::Get().speed(), s.pace);
    EXPECT_EQ(shown(), s.sprite);
    EXPECT_EQ(store().GetInt("MotionSpeed", -1), s.stored);
    EXPECT_EQ(LastClickVolume(), 1.0f);
  }
  // The default of 1 lets an unwritten key pass; the check fails if a tap stored another value.
  EXPECT_EQ(store().GetInt("IsSound", 1), 1);
}

}  // namespace
