/*
 * Checks what a state dump says about audio: null music and no sounds while the audio system does
 * not exist, then the clips played, with their times, and the state of the music. The list of
 * sounds is bounded while the count beside it is not, so the two part once enough has been played.
 */
#include <gtest/gtest.h>

#include "audio/AudioSystem.h"
#include "platform/headless/HeadlessAudio.h"
#include "runner/Dump.h"
#include "screens/Screens.h"
#include "support/HeadlessTest.h"

namespace {

class AudioDumpTest : public testing_support::HeadlessTest {
 protected:
  AudioDumpTest() { screens::RegisterScreens(engine()); }
};

TEST_F(AudioDumpTest, ShowsTheSoundsPlayedAndTheMusicWithoutMakingTheAudioSystem) {
  nlohmann::json before = runner::DumpState(engine());
  EXPECT_EQ(before["sounds"], nlohmann::json::array());
  EXPECT_EQ(before["soundCount"], 0);
  EXPECT_TRUE(before["music"].is_null());
  EXPECT_EQ(engine().FindObject("AudioSystem"), nullptr);

  // One frame puts the clock at 1/60 s, the time expected of the first sound.
  Frame();
  audio::AudioSystem::Instance().PlayVoice("click");
  // The clock music is listed among the sounds too, which makes two entries with the click.
  audio::AudioSystem::Instance().PlayClockBGM();
  const nlohmann::json after = runner::DumpState(engine());
  ASSERT_EQ(after["sounds"].size(), 2u);
  EXPECT_EQ(after["soundCount"], 2);
  EXPECT_EQ(after["sounds"][0]["clip"], "click");
  EXPECT_EQ(after["sounds"][0]["volume"], 1.0);
  EXPECT_NEAR(after["sounds"][0]["time"].get<double>(), 1.0 / 60, 1e-6);
  EXPECT_EQ(after["sounds"][1]["clip"], "clock");
  EXPECT_EQ(after["music"]["clock"]["playing"], true);
  EXPECT_EQ(after["music"]["bgm"]["playing"], false);
  EXPECT_EQ(after["music"]["pool"], 1);
}

TEST_F(AudioDumpTest, ListsTheRecentSoundsAndCountsEveryOne) {
  Frame();
  audio::AudioSystem::Instance().PlayVoice("jek");
  // One jek and then a full list of clicks make one sound more than is kept, so the jek drops out.
  const std::size_t clicks = engine::HeadlessAudio::kKeptEvents;
  for (std::size_t i = 0; i < clicks; ++i) audio::AudioSystem::Instance().PlayVoice("click");
  const nlohmann::json dump = runner::DumpState(engine());
  EXPECT_EQ(dump["soundCount"], clicks + 1);
  ASSERT_EQ(dump["sounds"].size(), clicks);
  EXPECT_EQ(dump["sounds"][0]["clip"], "click") << "the oldest sound is only counted";
}

}  // namespace
