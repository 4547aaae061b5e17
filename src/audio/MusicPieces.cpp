#include "audio/MusicPieces.h"

#include <array>
#include <cstddef>
#include <optional>

#include "audio/AudioConfig.h"
#include "audio/Synth.h"

namespace audio {
namespace {
using Envelope = Synth::Envelope;
using Partial = Synth::Partial;

// Both pieces are eight bars of eight quavers.
constexpr int kBars = 8;
constexpr int kPerBar = 8;
constexpr float kRoneatEighth = 60.0f / 96.0f / 2.0f;
constexpr float kKhimEighth = 60.0f / 76.0f / 2.0f;

// A gentle piece in the style of a pinpeat ensemble, on the major
// pentatonic of C: a roneat (wooden xylophone) plays the tune with a lower
// roneat in octaves on the beats, a kong (gong) marks each bar, and small
// chhing cymbals keep time, ringing on the off-beats and damped on the
// beats. Twenty seconds at 96 beats a minute, looping. What sounds from its
// i-th eighth on.
void RoneatEighth(Synth& s, int i) {
  constexpr float kEighth = kRoneatEighth;
  constexpr int kRest = -1;
  // G3 A3 C4 D4 E4 G4 A4 C5 D5 E5
  constexpr std::array<float, 10> kScale = {196.00f, 220.00f, 261.63f, 293.66f, 329.63f,
                                            392.00f, 440.00f, 523.25f, 587.33f, 659.26f};
  constexpr std::array<int, kBars * kPerBar> kTune = {
      4, kRest, 5, 6, 5, 4, 3, kRest,  //
      2, 3, 4, 5, 4, 3, 2, kRest,      //
      6, kRest, 7, 6, 5, 6, 5, 4,      //
      3, 4, 3, 2, 0, 2, 2, kRest,      //
      9, kRest, 8, 7, 8, 7, 6, kRest,  //
      5, 6, 7, 8, 7, 6, 5, kRest,      //
      6, 5, 4, 5, 6, 7, 6, 5,          //
      4, 3, 2, 3, 4, kRest, 2, kRest,
  };
  // The kong's note for each bar: C3, or G2 where the tune leans to G.
  constexpr std::array<float, kBars> kGong = {130.81f, 130.81f, 98.00f, 130.81f, 130.81f, 98.00f, 98.00f, 130.81f};

  // A wooden bar's partials stand far apart and die fast above the first.
  constexpr std::array<Partial, 4> kRoneat = {
      Partial{1.0f, 1.0f, 0.45f}, Partial{2.0f, 0.12f, 0.25f}, Partial{3.93f, 0.22f, 0.1f}, Partial{9.4f, 0.05f, 0.035f}};
  constexpr std::array<Partial, 3> kLowRoneat = {
      Partial{1.0f, 1.0f, 0.7f}, Partial{2.0f, 0.2f, 0.3f}, Partial{3.93f, 0.05f, 0.08f}};
  constexpr std::array<Partial, 3> kKong = {
      Partial{1.0f, 1.0f, 1.6f}, Partial{2.0f, 0.25f, 0.8f}, Partial{2.76f, 0.1f, 0.5f}};
  // A small bronze cymbal: bright, inharmonic, fixed pitch.
  constexpr std::array<Partial, 4> kChhing = {
      Partial{1.0f, 1.0f, 0.18f}, Partial{1.335f, 0.7f, 0.15f}, Partial{1.782f, 0.5f, 0.12f}, Partial{2.119f, 0.35f, 0.1f}};

  const float at = static_cast<float>(i) * kEighth;
  const int note = kTune[static_cast<std::size_t>(i)];
  if (note != kRest) {
    s.Strike(at, kScale[static_cast<std::size_t>(note)], 0.6f, kRoneat, 0.002f);
    if (i % 2 == 0) s.Strike(at, kScale[static_cast<std::size_t>(note)] / 2, 0.3f, kLowRoneat, 0.004f);
  }
  const int beat_eighth = i % kPerBar;
  if (beat_eighth == 0) s.Strike(at, kGong[static_cast<std::size_t>(i / kPerBar)], 0.45f, kKong, 0.015f);
  if (beat_eighth == 2 || beat_eighth == 6) s.Strike(at, 2637.0f, 0.05f, kChhing, 0.001f);
  if (beat_eighth == 0 || beat_eighth == 4) s.Noise(at, 0.06f, 3000, 8000, 0.06f, Envelope{0.0005f, 0.015f});
}


// A slow piece for the table, on the minor pentatonic of A, in the manner of
// a khim (a hammered zither): the tune's notes are struck strings whose
// harmonics die one after another, a held note is rolled with two soft
// strokes after it, a low string gives each half bar its root, and a small
// skor drum sighs on the first beat of the bar. Twenty-five seconds at 76
// beats a minute, looping. What sounds from its i-th eighth on.
void KhimEighth(Synth& s, int i) {
  constexpr float kEighth = kKhimEighth;
  constexpr int kRest = -1;
  // A3 C4 D4 E4 G4 A4 C5 D5 E5
  constexpr std::array<float, 9> kScale = {220.00f, 261.63f, 293.66f, 329.63f, 392.00f,
                                           440.00f, 523.25f, 587.33f, 659.26f};
  constexpr std::array<int, kBars * kPerBar> kTune = {
      5, kRest, 6, 5, 3, kRest, 4, 3,              //
      2, kRest, 3, 4, 5, kRest, kRest, kRest,      //
      6, kRest, 7, 6, 5, 4, 3, kRest,              //
      4, 5, 4, 3, 2, kRest, kRest, kRest,          //
      8, kRest, 7, 6, 7, kRest, 6, 5,              //
      4, kRest, 5, 6, 5, kRest, kRest, kRest,      //
      3, 4, 5, 3, 2, 3, 1, 2,                      //
      0, kRest, kRest, kRest, kRest, kRest, kRest, kRest,
  };
  // The low string's root for each bar, then its fifth at the half bar.
  constexpr std::array<float, kBars> kRoot = {110.00f, 146.83f, 130.81f, 164.81f, 130.81f, 98.00f, 146.83f, 110.00f};

  // A struck string: harmonic partials, the higher ones shorter.
  constexpr std::array<Partial, 5> kString = {Partial{1.0f, 1.0f, 0.7f}, Partial{2.0f, 0.45f, 0.45f},
                                              Partial{3.0f, 0.25f, 0.3f}, Partial{4.0f, 0.12f, 0.18f},
                                              Partial{5.0f, 0.06f, 0.12f}};
  constexpr std::array<Partial, 3> kLowString = {Partial{1.0f, 1.0f, 0.9f}, Partial{2.0f, 0.3f, 0.5f},
                                                 Partial{3.0f, 0.1f, 0.25f}};

  const float at = static_cast<float>(i) * kEighth;
  const int note = kTune[static_cast<std::size_t>(i)];
  if (note != kRest) {
    const float hz = kScale[static_cast<std::size_t>(note)];
    s.Strike(at, hz, 0.5f, kString, 0.003f);
    // Held: the roll of a khim player keeping the note alive.
    const bool held = i + 1 < kBars * kPerBar && kTune[static_cast<std::size_t>(i + 1)] == kRest;
    if (held) {
      s.Strike(at + kEighth * 0.5f, hz, 0.18f, kString, 0.004f);
      s.Strike(at + kEighth * 0.75f, hz, 0.12f, kString, 0.004f);
    }
  }
  const int beat_eighth = i % kPerBar;
  const float root = kRoot[static_cast<std::size_t>(i / kPerBar)];
  if (beat_eighth == 0) {
    s.Strike(at, root, 0.35f, kLowString, 0.006f);
    s.Tone(at, 0.25f, 120, 70, 0.25f, Envelope{0.004f, 0.07f});
    s.Noise(at, 0.12f, 60, 600, 0.1f, Envelope{0.003f, 0.04f});
  }
  if (beat_eighth == 4) s.Strike(at, root * 1.5f, 0.25f, kLowString, 0.006f);
}

// A piece whose samples are made when first asked for, or ahead a few
// eighths at a time, each a millisecond or two of work in a browser: the
// strokes come in the same order either way, so the sound is the same.
using Eighth = void (*)(Synth&, int);
constexpr int kEighthsAtOnce = 4;

std::shared_ptr<const playback::AudioClip> Piece(const char* name, float eighth_seconds, float peak, Eighth eighth) {
  const float seconds = eighth_seconds * kBars * kPerBar;
  // The mix is held only while the piece is being made.
  auto make = [synth = std::shared_ptr<Synth>(), seconds, next = 0, peak,
               eighth]() mutable -> std::optional<std::vector<std::int16_t>> {
    if (!synth) synth = std::make_shared<Synth>(config::kSampleRate, seconds, true);
    if (next == kBars * kPerBar) return synth->ToPcm(peak);
    for (int n = 0; n < kEighthsAtOnce && next < kBars * kPerBar; ++n) eighth(*synth, next++);
    return std::nullopt;
  };
  return std::make_shared<const playback::AudioClip>(name, config::kSampleRate,
                                                   Synth::SampleCount(config::kSampleRate, seconds), std::move(make));
}

}  // namespace

std::shared_ptr<const playback::AudioClip> MakeRoneat() {
  return Piece(config::kMusicRoneat, kRoneatEighth, 0.55f, RoneatEighth);
}

std::shared_ptr<const playback::AudioClip> MakeKhim() {
  return Piece(config::kMusicKhim, kKhimEighth, 0.5f, KhimEighth);
}

}  // namespace audio
