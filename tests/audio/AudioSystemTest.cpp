/*
 * Exercises sound effects, background music with its fades, and the clock sound, by stepping a
 * headless engine and reading back what its audio backend recorded. The fixture registers the
 * audio prefab with callbacks onto its own two switch variables, so a test changes a player's
 * setting by assigning an int. Effects are judged by the pool of sources they take, music by the
 * volume and the plays of the one music source. Fades move the volume by 0.01 a frame, so their
 * lengths are checked as frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "audio/AudioPrefab.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "support/HeadlessTest.h"

namespace audio {

// Reaches the private fade, which no public operation fades in with.
struct AudioSystemProbe {
  // The tests' callbacks capture locals by reference, so a fade that could still complete must be
  // stopped or replaced before those locals go out of scope.
  static void Fade(AudioSystem& system, bool fade_in, float target, std::function<void()> done) {
    system.FadeMusicBGM(fade_in, target, std::move(done));
  }
  static void StopFade(AudioSystem& system) { system.StopFadeMusicBGM(); }
};

}  // namespace audio

namespace {

using audio::AudioSystem;
using audio::AudioSystemProbe;
using playback::AudioClip;
using engine::AudioEvent;
using playback::AudioSource;

class AudioSystemTest : public testing_support::HeadlessTest {
 protected:
  AudioSystemTest() {
    // The callbacks read the members when they are called, so assigning a switch in the middle of
    // a test affects whatever asks for it next. The prefab has to be registered before the first
    // Instance() call, which throws without it.
    audio::RegisterAudioPrefab(engine().resources(),
                               {[this] { return sound_switch; }, [this] { return music_switch; }});
    engine().RegisterScreen("Empty", [](engine::HostObject&) {});
  }

  // The player's switches, as the app would hand them to the audio object.
  int sound_switch = 1;
  int music_switch = 1;

  // The first call can create the audio object, and that may record backend events; a test that
  // expects no events calls this first and clears the log after.
  AudioSystem& Audio() { return AudioSystem::Instance(); }
  AudioSource& Music() { return *Audio().audio_source_bgm; }
  // Clip names played on `source`, oldest first.
  std::vector<std::string> PlayedOn(const AudioSource& source) {
    std::vector<std::string> names;
    for (const AudioEvent& e : backend().audio().plays())
      if (e.source == source.id()) names.push_back(e.clip);
    return names;
  }
  float ClipLength(const std::string& name) {
    for (const auto& clip : Audio().audio_sources)
      if (clip->name() == name) return clip->length();
    ADD_FAILURE() << "no clip " << name;
    return 0;
  }
  // Frames until `done` is true, at most `limit`; nullopt when it never was.
  template <class F>
  std::optional<int> FramesUntil(F done, int limit = 600) {
    // The condition is tested before each step, so 0 means it held without a frame passing, and 3
    // means it first held after three. The limit itself is still tested.
    for (int frames = 0; frames <= limit; ++frames) {
      if (done()) return frames;
      Frame();
    }
    return std::nullopt;
  }
};

TEST_F(AudioSystemTest, InstanceIsTheCopiedPreparedObjectKeptAcrossScreenLoads) {
  AudioSystem& system = Audio();
  EXPECT_EQ(system.host().name(), "AudioSystem");
  EXPECT_EQ(system.host().parent(), &engine().persistentRoot());
  engine().LoadScreen("Empty");
  Frame();
  EXPECT_EQ(&Audio(), &system);

  std::vector<std::string> voices;
  for (const auto& clip : system.audio_sources) voices.push_back(clip->name());
  EXPECT_EQ(voices, (std::vector<std::string>{"click", "jek", "boom", "poich", "win", "lose", "draw", "coin"}));
  ASSERT_FALSE(system.background_sources.empty());
  EXPECT_TRUE(system.IsPlayFx);
  ASSERT_NE(system.audio_source, nullptr);
  ASSERT_NE(system.audio_source_clock, nullptr);
  EXPECT_TRUE(system.list_audio_source().empty());
  EXPECT_TRUE(backend().audio().plays().empty()) << "nothing plays when the audio system is made";
  EXPECT_EQ(system.audio_source_bgm->volume(), 0.0f) << "silent until a piece is asked for, which then starts at once";
}

// A plain TEST, because the fixture's constructor would register the prefab whose absence is the
// point here.
TEST(AudioSystemSetup, InstanceWithoutThePreparedObjectIsAClearError) {
  engine::HeadlessBackend backend;
  engine::EngineOptions options;
  options.echo_log = false;
  engine::Engine bare(backend, std::make_unique<engine::MemoryStore>(), options);
  EXPECT_THROW(AudioSystem::Instance(), std::logic_error);
}

TEST_F(AudioSystemTest, SoundsInTheSameFrameTakeSourcesOfTheirOwnAndIdleOnesAreReused) {
  AudioSystem& system = Audio();
  system.PlayVoice("click");
  system.PlayVoice("click");
  ASSERT_EQ(system.list_audio_source().size(), 2u);
  AudioSource* first = system.list_audio_source()[0];
  AudioSource* second = system.list_audio_source()[1];
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());

  Advance(ClipLength("click") + 0.02);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());
  system.PlayVoice("click");
  EXPECT_EQ(system.list_audio_source().size(), 2u);
  // With both idle, the earliest source in the list is taken: the first gets its second click and
  // the other stays free.
  EXPECT_EQ(PlayedOn(*first), (std::vector<std::string>{"click", "click"}));
  EXPECT_EQ(PlayedOn(*second), (std::vector<std::string>{"click"}));

  // A busy pool grows by one, after the sources it has.
  system.PlayVoice("boom");
  // The first source still plays the third click, so boom took the second and jek finds none idle.
  system.PlayVoice("jek");
  ASSERT_EQ(system.list_audio_source().size(), 3u);
  EXPECT_EQ(PlayedOn(*second), (std::vector<std::string>{"click", "boom"}));
  EXPECT_EQ(PlayedOn(*system.list_audio_source()[2]), (std::vector<std::string>{"jek"}));
}

TEST_F(AudioSystemTest, NothingPlaysAndNoSourceIsTakenWhenNoClipMatchesOrEffectsAreOff) {
  struct Case {
    const char* name;
    bool play_fx;
  };
  Audio();
  backend().audio().Clear();  // what making the audio system did
  // Names match exactly: letter case and a trailing space both count. The log is not cleared
  // between cases, since no case may add to it.
  for (Case c : {Case{"Click", true}, Case{"", true}, Case{"click ", true}, Case{"bell", true}, Case{"click", false}}) {
    AudioSystem& system = Audio();
    system.IsPlayFx = c.play_fx;
    system.PlayVoice(c.name);
    system.PlayVoice(c.name, 0.1f);
    Advance(0.2);
    EXPECT_TRUE(system.list_audio_source().empty()) << "'" << c.name << "' play_fx " << c.play_fx;
    EXPECT_TRUE(backend().audio().events().empty()) << "'" << c.name << "' play_fx " << c.play_fx;
  }
}

TEST_F(AudioSystemTest, EachSoundKeepsTheSoundSwitchVolumeItStartedWith) {
  sound_switch = 0;
  AudioSystem& system = Audio();
  system.PlayVoice("boom");
  ASSERT_EQ(system.list_audio_source().size(), 1u);
  AudioSource& silent = *system.list_audio_source()[0];
  EXPECT_TRUE(silent.isPlaying()) << "a silent sound still holds its source for its length";
  EXPECT_FLOAT_EQ(silent.volume(), 0);

  sound_switch = 1;
  system.PlayVoice("click");
  ASSERT_EQ(system.list_audio_source().size(), 2u);
  EXPECT_FLOAT_EQ(system.list_audio_source()[1]->volume(), 1);
  EXPECT_FLOAT_EQ(silent.volume(), 0);
  // The log holds the volume at the moment of play, so the silence was set before the sound
  // started rather than just after.
  EXPECT_FLOAT_EQ(backend().audio().plays()[0].volume, 0);
}

TEST_F(AudioSystemTest, DelayedSoundPlaysOnTimeAcrossAScreenLoad) {
  engine().LoadScreen("Empty");
  Frame();
  const double start = engine().time();
  Audio().PlayVoice("poich", 2.5f);
  Audio().PlayVoice("jek", 0.5f);  // each call waits on its own
  Advance(1.0);
  engine().LoadScreen("Empty");
  Advance(1.0);
  // At about 2.0 s only jek (due at 0.5) has played; poich (due at 2.5) is still waiting, having
  // outlived the load at 1.0.
  ASSERT_EQ(backend().audio().plays().size(), 1u);
  Advance(0.6);
  const auto plays = backend().audio().plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "jek");
  EXPECT_NEAR(plays[0].time - start, 0.5, 0.02);
  EXPECT_EQ(plays[1].clip, "poich");
  EXPECT_NEAR(plays[1].time - start, 2.5, 0.02);
}

TEST_F(AudioSystemTest, PendingDelayedSoundDiesWithTheEngine) {
  Audio().PlayVoice("boom", 2.5f);
  Advance(0.5);
  // The wait has two seconds left here. GoogleTest calls TearDown again after the body, so the
  // fixture's must stand being run twice.
  TearDown();  // under AddressSanitizer: the wait must not outlive the audio system
  SUCCEED();
}

TEST_F(AudioSystemTest, NewPieceStartsAfterTheFadeOutAndSettlesLow) {
  struct Case {
    int is_music;
    float before;       // the music's volume when the piece is asked for
    int fade_out_steps;  // frames before the piece starts (the first step runs in the call)
    // With the switch on, a piece starts at 1 and falls to 0.3. With it off it starts at 0, which
    // is already below 0.3, so nothing moves.
    float settled;
  };
  for (Case c : {Case{1, 1.0f, 100, 0.3f}, Case{1, 0.5f, 50, 0.3f}, Case{1, 0.0f, 0, 0.3f}, Case{0, 1.0f, 100, 0.0f}}) {
    // Undoes the last case: a fade still running would overwrite the volume set below, a source
    // still playing would satisfy isPlaying by itself, and old plays would end the wait at once.
    AudioSystemProbe::StopFade(Audio());
    Music().Pause();
    backend().audio().Clear();
    SCOPED_TRACE(testing::Message() << "IsMusic " << c.is_music << ", from " << c.before);
    music_switch = c.is_music;
    Music().SetVolume(c.before);
    Audio().PlayBGM("roneat");
    auto started = FramesUntil([&] { return !PlayedOn(Music()).empty(); });
    ASSERT_TRUE(started);
    // Steps are 0.01 each, so from 0.5 it takes about 50 frames; from 0 the fade-out completes
    // within the call and the piece starts at frame 0.
    EXPECT_NEAR(*started, c.fade_out_steps, 1);
    EXPECT_TRUE(Music().isPlaying());
    Advance(2.0);
    EXPECT_NEAR(Music().volume(), c.settled, 0.011f);
    EXPECT_EQ(PlayedOn(Music()), (std::vector<std::string>{"roneat"}));
  }
}

TEST_F(AudioSystemTest, FullPieceFallsToItsBedInAboutSeventySteps) {
  Music().SetVolume(0);
  Audio().PlayBGM("roneat");
  EXPECT_FLOAT_EQ(Music().volume(), 0.99f) << "started at full volume and took its first step down";
  auto settled = FramesUntil([&] { return Music().volume() <= 0.3f; });
  ASSERT_TRUE(settled);
  // From 0.99 down to 0.30 in steps of 0.01 is 69 frames.
  EXPECT_NEAR(*settled, 69, 1);
  Advance(1.0);
  EXPECT_GT(Music().volume(), 0.28f) << "the fade-out does not set the target";
}

TEST_F(AudioSystemTest, UnknownPieceLeavesTheOldOnePlayingSilently) {
  Audio().PlayBGM("roneat");
  Advance(3.0);
  // The fade-out runs even for an unknown name. With no clip to start at its end, the source keeps
  // the old one, still running at volume 0.
  Audio().PlayBGM("no such piece");
  Advance(3.0);
  EXPECT_EQ(PlayedOn(Music()), (std::vector<std::string>{"roneat"}));
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_LE(Music().volume(), 0.0f);
}

TEST_F(AudioSystemTest, SecondPieceDuringTheFirstFadeOutAbandonsTheFirst) {
  Audio().background_sources.push_back(std::make_shared<AudioClip>("calm", 8.0f));
  Music().SetVolume(1);  // a piece heard in full
  Audio().PlayBGM("calm");
  Advance(0.2);  // well inside its fade-out
  // Replacing the fade drops its completion, and that completion is what would have started calm.
  Audio().PlayBGM("roneat");
  Advance(4.0);
  EXPECT_EQ(PlayedOn(Music()), (std::vector<std::string>{"roneat"}));
  EXPECT_NEAR(Music().volume(), 0.3f, 0.011f);
}

TEST_F(AudioSystemTest, PieceAskedForWhileTheLastOneSettlesTakesOverItsFade) {
  Audio().background_sources.push_back(std::make_shared<AudioClip>("calm", 8.0f));
  Music().SetVolume(0);
  Audio().PlayBGM("calm");  // silent already: starts within the call, then settles
  Advance(10 * engine::HeadlessBackend::kFrame);
  const float from = Music().volume();
  Audio().PlayBGM("roneat");
  auto started = FramesUntil([&] { return PlayedOn(Music()).size() == 2; });
  ASSERT_TRUE(started);
  // One fade at a time: down one step per frame from where the settling fade
  // was left, never two steps at once.
  EXPECT_NEAR(*started, from / 0.01f, 2);
}

TEST_F(AudioSystemTest, FadeCompletionRules) {
  // A fade-out completes at or below its target and leaves the volume where it got to. A fade-in
  // sets the volume to its target on completing, so 0.6 toward 0.5 drops to 0.5. A fade-in is
  // capped at 1, so one that starts full or aims at 1.5 never calls back.
  struct Case {
    const char* what;
    bool fade_in;
    float from;
    float target;
    bool completes;
    std::optional<int> completes_after;  // frames; 0 = within the call
    float ends_at;
  };
  const Case cases[] = {
      {"out, already below", false, 0.2f, 0.5f, true, 0, 0.2f},
      {"out, already at", false, 0.5f, 0.5f, true, 0, 0.5f},
      {"out, stepwise", false, 0.5f, 0.2f, true, 30, 0.2f},
      {"in, already full", true, 1.0f, 0.5f, false, std::nullopt, 1.0f},
      {"in, to a target", true, 0.2f, 0.5f, true, 30, 0.5f},
      {"in, past the start", true, 0.6f, 0.5f, true, 1, 0.5f},
      {"in, beyond full", true, 0.95f, 1.5f, false, std::nullopt, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Music().SetVolume(c.from);
    int completions = 0;
    AudioSystemProbe::Fade(Audio(), c.fade_in, c.target, [&] { ++completions; });
    if (c.completes_after == 0) {
      EXPECT_EQ(completions, 1);
    }
    auto done = FramesUntil([&] { return completions > 0; }, 200);
    EXPECT_EQ(done.has_value(), c.completes);
    if (c.completes_after && done) {
      EXPECT_NEAR(*done, *c.completes_after, 1);
    }
    Advance(1.0);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_NEAR(Music().volume(), c.ends_at, 0.011f);
  }
}

TEST_F(AudioSystemTest, StoppedOrReplacedFadeNeverCompletesAndStepsAtMostOncePerFrame) {
  Music().SetVolume(1.0f);
  int first = 0;
  AudioSystemProbe::Fade(Audio(), false, 0, [&] { ++first; });
  for (int i = 0; i < 10; ++i) {
    const float before = Music().volume();
    engine().Step(0.05f);  // a slow frame spans five waits, yet takes one step
    EXPECT_NEAR(before - Music().volume(), 0.01f, 1e-4f);
  }
  int second = 0;
  // The volume is about 0.89 by now, so this fade needs only a few steps and completes well within
  // the second. It replaces the first, whose callback must stay silent.
  AudioSystemProbe::Fade(Audio(), false, 0.85f, [&] { ++second; });
  Advance(1.0);
  AudioSystemProbe::StopFade(Audio());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  int stopped = 0;
  AudioSystemProbe::Fade(Audio(), false, 0, [&] { ++stopped; });
  AudioSystemProbe::StopFade(Audio());
  // Read after the stop, because starting a fade takes its first step within the call.
  const float held = Music().volume();
  Advance(2.0);
  EXPECT_EQ(stopped, 0);
  EXPECT_FLOAT_EQ(Music().volume(), held);
}

TEST_F(AudioSystemTest, MutedClockRunsOnAndBecomesAudibleWhereItIs) {
  AudioSource& clock = *Audio().audio_source_clock;
  Audio().PlayClockBGM();
  EXPECT_TRUE(clock.isPlaying());
  EXPECT_FLOAT_EQ(clock.volume(), 1);
  Advance(0.3);
  Audio().StopClockBGM();
  EXPECT_TRUE(clock.isPlaying());
  EXPECT_FLOAT_EQ(clock.volume(), 0);
  Advance(0.3);
  Audio().PlayClockBGM();
  EXPECT_FLOAT_EQ(clock.volume(), 1);
  // The 0.3 s heard and the 0.3 s muted both count, giving 0.6.
  EXPECT_NEAR(clock.time(), 0.6f, 0.02f) << "not restarted";
  EXPECT_EQ(PlayedOn(clock).size(), 1u);

  music_switch = 0;
  Audio().PlayClockBGM();
  EXPECT_FLOAT_EQ(clock.volume(), 0) << "the music switch sets the clock's volume";
}

TEST_F(AudioSystemTest, ClockOperationsDoNothingWithoutAClockSource) {
  Audio().audio_source_clock = nullptr;
  backend().audio().Clear();  // what making the audio system did
  Audio().PlayClockBGM();
  Audio().StopClockBGM();
  EXPECT_TRUE(backend().audio().events().empty());
}

TEST_F(AudioSystemTest, DirectOperationsOnTheDedicatedAndMusicSources) {
  AudioSystem& system = Audio();
  const float music_before = Music().volume();
  system.SetVolnumeSound(0.4f);
  EXPECT_FLOAT_EQ(system.audio_source->volume(), 0.4f);
  EXPECT_FLOAT_EQ(Music().volume(), music_before) << "the dedicated source only";

  system.SetVolumeBGM(0.25f);
  EXPECT_FLOAT_EQ(Music().volume(), 0.25f);
  // Without a name the music starts at once, with no fade-out, and the switch's 1 replaces the
  // 0.25 just set.
  system.PlayBGM();
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_FLOAT_EQ(Music().volume(), 1) << "the music switch's volume";
  // Moves playback off 0, so that reading 0 after the next call proves a restart.
  Advance(1.0);
  system.PlayBGM();
  EXPECT_FLOAT_EQ(Music().time(), 0) << "from the beginning";
  system.PauseBGM();
  EXPECT_FALSE(Music().isPlaying());
}

}  // namespace
