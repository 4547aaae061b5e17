/*
 * Checks the game's sounds as sample data: their names, lengths, loudness, edges and loop joins,
 * and that they can be made ahead one by one. The tests share the bank that SoundBank::Get()
 * returns, so within one process a sound made for one test is still made in the next; the test of
 * making ahead therefore counts up from whatever it finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "audio/AudioConfig.h"
#include "audio/SoundBank.h"

namespace {

using audio::SoundBank;

float Peak(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  int loudest = 0;
  // Widened to int before abs, because -32768 has no positive counterpart in 16 bits. The range
  // excludes `to`, and an empty one gives 0.
  for (std::size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(pcm[i])));
  return static_cast<float>(loudest) / 32767.0f;
}

TEST(SoundBankTest, EveryClipIsRealSoundAtTheGamesRateWithItsLengthFromItsSamples) {
  const SoundBank& bank = SoundBank::Get();
  std::vector<SoundBank::Clip> all = bank.voices;
  all.insert(all.end(), bank.music.begin(), bank.music.end());
  all.push_back(bank.clock);
  for (const SoundBank::Clip& clip : all) {
    SCOPED_TRACE(clip->name());
    ASSERT_TRUE(clip->hasSamples());
    EXPECT_EQ(clip->sampleRate(), audio::config::kSampleRate);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples().size()) / audio::config::kSampleRate);
    const float peak = Peak(clip->samples(), 0, clip->samples().size());
    EXPECT_GT(peak, 0.25f) << "loud enough to hear";
    EXPECT_LT(peak, 0.9f) << "headroom: never at full scale";
  }
}

// Made ahead a sound at a time, so that no piece of the work is long.
TEST(SoundBankTest, SoundsAreMadeAheadOneAtATime) {
  const SoundBank& bank = SoundBank::Get();
  // The copied entries refer to the bank's own sounds, so made() changes as MakeSome works. The
  // music is left out of the count, as MakeSome is expected to finish with just these made.
  std::vector<SoundBank::Clip> sounds = bank.voices;
  sounds.push_back(bank.clock);
  auto made = [&sounds] { return std::count_if(sounds.begin(), sounds.end(), [](const auto& c) { return c->made(); }); };
  auto before = made();
  int calls = 0;
  while (!bank.MakeSome()) {
    EXPECT_EQ(made(), ++before) << "one more sound in each call";
    // Ends the loop with a failure if MakeSome never reports that it is done.
    ASSERT_LE(++calls, static_cast<int>(sounds.size()));
  }
  EXPECT_EQ(made(), static_cast<long>(sounds.size()));
  EXPECT_TRUE(bank.MakeSome());
}

TEST(SoundBankTest, ShortSoundsAreNamedAndStartAndEndWithoutAClick) {
  struct Case {
    const char* name;
    float max_seconds;
  };
  // A cue answers a tap: it is over well before the player's next one.
  const Case cases[] = {{"click", 0.1f}, {"jek", 0.2f}, {"boom", 2.0f}, {"poich", 0.5f},
                        {"win", 1.3f},   {"lose", 1.3f}, {"draw", 1.3f}, {"coin", 0.5f}};
  const SoundBank& bank = SoundBank::Get();
  // The loop below indexes the voices by case, so a different count must stop the test here.
  ASSERT_EQ(bank.voices.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& clip = *bank.voices[i];
    SCOPED_TRACE(clip.name());
    EXPECT_EQ(clip.name(), cases[i].name);
    EXPECT_LE(clip.length(), cases[i].max_seconds);
    const auto& pcm = clip.samples();
    const std::size_t edge = audio::config::kSampleRate / 1000;  // 1 ms
    // 600 of 32767 is under 2% of full scale.
    EXPECT_LT(std::abs(pcm.front()), 600) << "starts from silence";
    EXPECT_LT(Peak(pcm, pcm.size() - edge, pcm.size()), 0.01f) << "has died away at its end";
  }
}

TEST(SoundBankTest, LoopsLastSomeSecondsAndJoinWithoutASeam) {
  const SoundBank& bank = SoundBank::Get();
  ASSERT_EQ(bank.music.size(), 2u);
  EXPECT_EQ(bank.music[0]->name(), audio::config::kMusicRoneat);
  EXPECT_EQ(bank.music[1]->name(), audio::config::kMusicKhim);
  EXPECT_EQ(bank.clock->name(), audio::config::kClock);
  for (const SoundBank::Clip& clip : {bank.music[0], bank.music[1], bank.clock}) {
    SCOPED_TRACE(clip->name());
    if (clip != bank.clock) {
      EXPECT_GE(clip->length(), 8.0f);
    }
    const auto& pcm = clip->samples();
    // The step from the last sample back to the first is like an ordinary
    // step inside the piece: no jump that would click at every turn.
    double steps = 0;
    // The samples are promoted to int before the subtraction, so a swing between extremes cannot
    // overflow 16 bits.
    for (std::size_t i = 1; i < pcm.size(); ++i) steps += std::abs(pcm[i] - pcm[i - 1]);
    const double mean_step = steps / static_cast<double>(pcm.size() - 1);
    // With a mean step of 200, for example, the join may jump by up to 600.
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), 3 * mean_step);
  }
}

}  // namespace
