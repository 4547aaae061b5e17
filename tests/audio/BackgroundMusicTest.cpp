/*
 * Checks that a screen's background piece starts only once the sound device is open. Each
 * registered screen is named after its piece and holds one component that plays it; a test sets
 * the simulated device's state, loads a screen, steps frames and compares the times of the
 * recorded plays with the time of the load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioConfig.h"
#include "audio/AudioPrefab.h"
#include "audio/AudioSystem.h"
#include "audio/BackgroundMusic.h"
#include "platform/engine/HostObject.h"
#include "support/HeadlessTest.h"

namespace {

using Device = playback::AudioOutput::Device;

class BackgroundMusicTest : public testing_support::HeadlessTest {
 protected:
  BackgroundMusicTest() {
    audio::RegisterAudioPrefab(engine().resources(), {});
    // Each lambda copies the pointer, because it runs when its screen is loaded, long after this
    // loop variable is gone.
    for (const char* piece : {audio::config::kMusicRoneat, audio::config::kMusicKhim})
      engine().RegisterScreen(piece, [piece](engine::HostObject& root) {
        root.AddComponent<audio::BackgroundMusic>().piece = piece;
      });
  }

  // The game time at which each piece started, oldest first.
  std::vector<std::pair<std::string, double>> Started() {
    std::vector<std::pair<std::string, double>> started;
    for (const engine::AudioEvent& e : backend().audio().plays()) started.emplace_back(e.clip, e.time);
    return started;
  }
};

TEST_F(BackgroundMusicTest, ThePieceWaitsForTheSoundDeviceAndNeverStartsWithoutOne) {
  struct Case {
    const char* what;
    std::optional<double> opens_at;  // when the device opens; never, when empty
    std::optional<double> starts_at;
  };
  const double frame = engine::HeadlessBackend::kFrame;
  // A screen loaded in a frame starts in the next one.
  const double first_frame = 2 * frame;
  // The case without a device has to stay first: it expects no audio object at all, and one made
  // by an earlier case would outlive the screen loads and still be found.
  const Case cases[] = {
      {"no device", std::nullopt, std::nullopt},
      {"open from the start: with the screen's first frame", 0.0, first_frame},
      {"opened later: soon after, never before", 0.5, 0.5 + audio::config::kDeviceCheckSeconds + frame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backend().audio().Clear();
    // An empty optional does not equal 0.0, so the case without a device also begins as opening;
    // the loop turns it absent after 0.3 s.
    backend().audio().SetDevice(c.opens_at == 0.0 ? Device::kOpen : Device::kOpening);
    const double start = engine().time();
    engine().LoadScreen(audio::config::kMusicRoneat);
    for (double t = 0; t < 1.0; t += frame) {
      if (c.opens_at && *c.opens_at > 0 && engine().time() - start >= *c.opens_at)
        backend().audio().SetDevice(Device::kOpen);
      if (!c.opens_at && engine().time() - start >= 0.3) backend().audio().SetDevice(Device::kAbsent);
      Frame();
    }
    const auto started = Started();
    if (!c.starts_at) {
      EXPECT_TRUE(started.empty());
      EXPECT_EQ(engine().FindObject(audio::config::kObjectName), nullptr) << "nothing made for it";
      continue;
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, audio::config::kMusicRoneat);
    EXPECT_GE(started[0].second - start, c.opens_at.value_or(0));
    EXPECT_LE(started[0].second - start, *c.starts_at + 1e-6);
    // Silent again, so that the next case's piece starts without a fade-out.
    audio::AudioSystem::Instance().SetVolumeBGM(0);
  }
}

TEST_F(BackgroundMusicTest, AScreenLeftBeforeTheDeviceOpensNeverPlaysItsPiece) {
  backend().audio().SetDevice(Device::kOpening);
  engine().LoadScreen(audio::config::kMusicRoneat);
  Advance(0.3);
  // Leaving the first screen must end its wait for the device. Otherwise both pieces would be
  // waiting when it opens, and the log could show the one whose screen is gone.
  engine().LoadScreen(audio::config::kMusicKhim);
  Advance(0.3);
  backend().audio().SetDevice(Device::kOpen);
  Advance(2.5);  // time for the fades too
  const auto started = Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, audio::config::kMusicKhim);
}

}  // namespace
