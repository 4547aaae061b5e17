/*
 * Tests sound clips and the source component that plays them, on the headless backend, where
 * playing leaves a record of events instead of sound. A source test gives the source a clip, plays
 * it, moves the game clock on, then checks both the source's own state and what the backend
 * recorded. Clip tests need no engine and cover samples that are given, made on demand or absent.
 * The last test calls the backend's audio directly to check how its record is bounded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/playback/AudioSource.h"
#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"

namespace {

using playback::AudioClip;
using engine::AudioEvent;
using playback::AudioSource;

// The shared clip has a name and a length but no samples, which is enough for a source to keep its
// position and know its end.
class AudioSourceTest : public testing_support::HeadlessTest {
 protected:
  AudioSource& NewSource() { return engine().CreateObject("speaker").AddComponent<AudioSource>(); }
  const engine::RecentList<AudioEvent>& Events() { return backend().audio().events(); }
  std::shared_ptr<const AudioClip> half_second_ = std::make_shared<AudioClip>("half", 0.5f);
};

TEST(AudioClipTest, LengthComesFromTheSamples) {
  // 11025 samples at 22050 a second last half a second.
  const AudioClip clip("tone", 22050, std::vector<std::int16_t>(11025, 100));
  EXPECT_EQ(clip.name(), "tone");
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  EXPECT_TRUE(clip.hasSamples());
  EXPECT_EQ(clip.sampleRate(), 22050);
  EXPECT_FALSE(AudioClip("named", 1.5f).hasSamples());
  EXPECT_FLOAT_EQ(AudioClip("negative", -1).length(), 0);
  // A rate of zero would leave the length as a division by zero, so the constructor refuses it.
  EXPECT_THROW(AudioClip("bad", 0, {1, 2}), std::invalid_argument);
}

TEST(AudioClipTest, SamplesMadeOnDemandAreMadeOnceWhoeverAsksFirst) {
  std::atomic<int> made{0};
  // The sample count is promised up front, so the length, 44100 / 22050 = 2 seconds, needs no call
  // to the maker.
  const AudioClip clip("piece", 22050, 44100, [&made]() -> std::optional<std::vector<std::int16_t>> {
    ++made;
    return std::vector<std::int16_t>(44100, 7);
  });
  EXPECT_FLOAT_EQ(clip.length(), 2.0f) << "known before the samples are made";
  EXPECT_TRUE(clip.hasSamples());
  EXPECT_EQ(made, 0);
  std::vector<std::thread> askers;
  // Four threads ask at once and the maker must still run only once. The counter is atomic because
  // the maker may run on any of them.
  for (int i = 0; i < 4; ++i) askers.emplace_back([&clip] { EXPECT_EQ(clip.samples().size(), 44100u); });
  for (std::thread& t : askers) t.join();
  EXPECT_EQ(clip.samples().front(), 7);
  EXPECT_EQ(made, 1);

  // The maker gives 99 samples where 100 were promised. Both ways of asking must throw, since the
  // length already reported would be false.
  const AudioClip wrong("short", 22050, 100, []() -> std::optional<std::vector<std::int16_t>> {
    return std::vector<std::int16_t>(99);
  });
  EXPECT_THROW(static_cast<void>(wrong.samples()), std::logic_error);
  EXPECT_THROW(static_cast<void>(wrong.MakeSome()), std::logic_error) << "and again at every asking";
}

// Made a piece at a time (a tenth of the samples in each), ahead of the
// asking or finished by it, the samples are the same.
TEST(AudioClipTest, SamplesMadeInPiecesAreTheSameHoweverTheyAreTaken) {
  // Each call gives a maker with progress of its own, so the two clips below do not share any. The
  // shared pointer keeps copies of one maker on the same progress.
  auto in_tenths = [] {
    auto made = std::make_shared<std::vector<std::int16_t>>();
    return [made]() -> std::optional<std::vector<std::int16_t>> {
      // Moving the samples out leaves the vector empty, so a further call would start from the
      // beginning. The clip must not call its maker again once it has the samples.
      if (made->size() == 1000) return std::move(*made);
      // Each sample is three times its index, so one lost or repeated would show. The last is 999
      // x 3 = 2997.
      for (int i = 0; i < 100; ++i) made->push_back(std::int16_t(made->size() * 3));
      return std::nullopt;
    };
  };
  const AudioClip ahead("ahead", 22050, 1000, in_tenths());
  // Starts at one because the call that ends the loop is not counted in its body: ten calls return
  // false and the eleventh returns true.
  int pieces = 1;
  while (!ahead.MakeSome()) ++pieces;
  EXPECT_EQ(pieces, 11) << "ten pieces of samples and the one that gives them";
  EXPECT_TRUE(ahead.MakeSome());

  const AudioClip partly("partly", 22050, 1000, in_tenths());
  EXPECT_FALSE(partly.MakeSome());
  EXPECT_FALSE(partly.MakeSome());
  // Two pieces are made by now, 200 samples. The asking has to run the other eight and the call
  // that hands them over.
  EXPECT_EQ(partly.samples(), ahead.samples()) << "the asking makes what was left";
  EXPECT_TRUE(partly.MakeSome());
  EXPECT_EQ(ahead.samples()[999], 2997);
  // Samples given at the start leave nothing to make, so the first call already reports them done.
  EXPECT_TRUE(AudioClip("given", 22050, std::vector<std::int16_t>(5)).MakeSome());
}

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheGameClock) {
  AudioSource& source = NewSource();
  source.SetClip(half_second_);
  source.SetVolume(0.75f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  Advance(0.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 0.01f);
  Advance(0.25);
  EXPECT_FALSE(source.isPlaying()) << "idle once the clip has ended";
  // The position stays at the clip's end and does not go back to zero.
  EXPECT_FLOAT_EQ(source.time(), 0.5f);

  ASSERT_EQ(backend().audio().plays().size(), 1u);
  const AudioEvent play = backend().audio().plays()[0];
  EXPECT_EQ(play.clip, "half");
  EXPECT_EQ(play.source, source.id());
  EXPECT_FLOAT_EQ(play.volume, 0.75f);
  EXPECT_FALSE(play.loop);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAndWrapsItsPosition) {
  AudioSource& source = NewSource();
  source.SetClip(half_second_);
  source.SetLoop(true);
  source.Play();
  // Two full rounds of the half-second clip and a quarter second into the third.
  Advance(1.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 0.01f);
  EXPECT_TRUE(backend().audio().plays()[0].loop);
}

TEST_F(AudioSourceTest, PauseStopsWhereItIsAndPlayStartsAgainFromTheBeginning) {
  AudioSource& source = NewSource();
  source.SetClip(half_second_);
  source.Play();
  Advance(0.2);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  Advance(1.0);
  EXPECT_NEAR(source.time(), 0.2f, 0.01f);
  source.Play();
  EXPECT_FLOAT_EQ(source.time(), 0);
  EXPECT_TRUE(source.isPlaying());
  // The backend sees a pause as a stop, and the later Play as a second play from the start, not as
  // a resumption.
  EXPECT_EQ(Events()[1].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(backend().audio().plays().size(), 2u);
}

TEST_F(AudioSourceTest, NothingToPlayWithoutAClip) {
  AudioSource& source = NewSource();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Events().empty());
}

TEST_F(AudioSourceTest, VolumeIsHeldBetweenSilentAndFull) {
  struct Case {
    float asked;
    float kept;
  };
  AudioSource& source = NewSource();
  for (Case c : {Case{0.3f, 0.3f}, Case{-0.5f, 0}, Case{1.7f, 1}, Case{0, 0}, Case{1, 1}}) {
    source.SetVolume(c.asked);
    EXPECT_FLOAT_EQ(source.volume(), c.kept) << c.asked;
    // The change is recorded although nothing is playing, and the event carries the held value:
    // 1.7 is recorded as 1.
    EXPECT_EQ(Events().back().kind, AudioEvent::Kind::Volume);
    EXPECT_FLOAT_EQ(Events().back().volume, c.kept) << c.asked;
  }
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
  AudioSource& source = NewSource();
  source.SetClip(half_second_);
  source.Play();
  // The new clip does not start by itself; it waits for a call to Play.
  source.SetClip(std::make_shared<AudioClip>("other", 2.0f));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Events().back().kind, AudioEvent::Kind::Stop);
}

// A session of any length: the record keeps the recent events, and the
// sounds apart from the volume changes, with every one counted.
TEST_F(AudioSourceTest, TheRecordKeepsTheRecentSoundsAndCountsEveryOne) {
  engine::HeadlessAudio& audio = backend().audio();
  const std::size_t kept = engine::HeadlessAudio::kKeptEvents;
  // Ten more than the record holds, so sounds 0 to 9 drop out and the oldest one left is sound 10.
  const std::size_t sounds = kept + 10;
  for (std::size_t i = 0; i < sounds; ++i) {
    audio.Play(1, std::make_shared<AudioClip>("sound " + std::to_string(i), 0.1f), 1, false);
    // Two volume changes follow each sound, making three events a sound. If sounds were kept only
    // among the events, these would push out about two thirds of them.
    audio.SetVolume(1, 0.5f);
    audio.SetVolume(1, 1);
  }
  EXPECT_EQ(audio.plays().total(), sounds);
  ASSERT_EQ(audio.plays().size(), kept);
  EXPECT_EQ(audio.plays().front().clip, "sound 10");
  EXPECT_EQ(audio.plays().back().clip, "sound " + std::to_string(sounds - 1));

  EXPECT_EQ(audio.events().total(), 3 * sounds);
  ASSERT_EQ(audio.events().size(), kept);
  EXPECT_EQ(audio.events().back().kind, AudioEvent::Kind::Volume);

  // Clearing resets the running total as well as the kept entries.
  audio.Clear();
  EXPECT_EQ(audio.plays().total(), 0u);
  EXPECT_TRUE(audio.events().empty());
}

}  // namespace
