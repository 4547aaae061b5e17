/*
 * Registers the screens, then changes the two audio switches in the store between plays and
 * compares the volumes of a click, the background music and the clock music.
 */
#include <gtest/gtest.h>

#include "audio/AudioSystem.h"
#include "screens/Screens.h"
#include "support/HeadlessTest.h"

namespace {

class ScreensTest : public testing_support::HeadlessTest {
 protected:
  ScreensTest() { screens::RegisterScreens(engine()); }
};

// The prepared audio object reads the player's saved switches when each sound
// or piece starts, not when it was made.
TEST_F(ScreensTest, TheAudioObjectPlaysAtTheSavedSwitches) {
  struct Case {
    int sound;
    int music;
  };
  audio::AudioSystem& audio = audio::AudioSystem::Instance();
  // All four combinations show that the switches are independent: with 0 and 1 the click is silent
  // while both music sources play at 1.
  for (Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "IsSound " << c.sound << ", IsMusic " << c.music);
    store().SetInt("IsSound", c.sound);
    store().SetInt("IsMusic", c.music);
    audio.PlayVoice("click");
    ASSERT_FALSE(backend().audio().plays().empty());
    // The list grows from round to round; its last entry is the click just played, read before any
    // music starts.
    EXPECT_FLOAT_EQ(backend().audio().plays().back().volume, static_cast<float>(c.sound));
    audio.PlayBGM();
    audio.PlayClockBGM();
    EXPECT_FLOAT_EQ(audio.audio_source_bgm->volume(), static_cast<float>(c.music));
    EXPECT_FLOAT_EQ(audio.audio_source_clock->volume(), static_cast<float>(c.music));
  }
}

}  // namespace
