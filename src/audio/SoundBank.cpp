#include "audio/SoundBank.h"

#include <array>

#include "audio/AudioConfig.h"
#include "audio/Synth.h"

namespace audio {
namespace {

using Envelope = Synth::Envelope;
using Partial = Synth::Partial;
constexpr int kRate = config::kSampleRate;

SoundBank::Clip MakeClip(const char* name, const Synth& synth, float peak) {
  return std::make_shared<const engine::AudioClip>(name, synth.sampleRate(), synth.ToPcm(peak));
}

// A soft wooden tick: two falling sines and a breath of noise.
SoundBank::Clip Click() {
  Synth s(kRate, 0.05f, false);
  s.Tone(0, 0.04f, 2200, 1600, 1.0f, Envelope{0.0005f, 0.006f});
  s.Tone(0, 0.045f, 1100, 900, 0.5f, Envelope{0.0005f, 0.01f});
  s.Noise(0, 0.012f, 2000, 8000, 0.3f, Envelope{0.0003f, 0.002f});
  return MakeClip(config::kClick, s, 0.45f);
}

// A card slapped on the felt: a quick papery burst over a small thump.
SoundBank::Clip Jek() {
  Synth s(kRate, 0.12f, false);
  s.Noise(0, 0.11f, 600, 3500, 1.0f, Envelope{0.0008f, 0.018f});
  s.Noise(0, 0.05f, 2500, 6000, 0.3f, Envelope{0.0003f, 0.006f});
  s.Tone(0, 0.08f, 220, 140, 0.6f, Envelope{0.001f, 0.02f});
  return MakeClip(config::kJek, s, 0.7f);
}

// A deep, round boom: a falling low sine with a rumble, and a soft punch on
// top so that small phone speakers carry it too.
SoundBank::Clip Boom() {
  Synth s(kRate, 1.4f, false);
  s.Tone(0, 1.4f, 120, 38, 1.0f, Envelope{0.004f, 0.35f});
  s.Tone(0, 0.9f, 240, 70, 0.35f, Envelope{0.002f, 0.15f});
  s.Noise(0, 1.2f, 20, 400, 0.5f, Envelope{0.003f, 0.25f});
  s.Noise(0, 0.06f, 500, 3000, 0.25f, Envelope{0.0003f, 0.015f});
  return MakeClip(config::kBoom, s, 0.85f);
}

// A soft "poich": a rising bubble, then a gentle swish as the cards turn.
SoundBank::Clip Poich() {
  Synth s(kRate, 0.3f, false);
  s.Tone(0, 0.12f, 500, 950, 0.8f, Envelope{0.004f, 0.05f});
  s.Noise(0.05f, 0.25f, 1500, 6000, 0.35f, Envelope{0.03f, 0.06f});
  return MakeClip(config::kPoich, s, 0.55f);
}

SoundBank::Clip Clock() {
  Synth s(kRate, 1.0f, true);
  s.Tone(0, 0.03f, 2600, 2400, 1.0f, Envelope{0.0003f, 0.004f});
  s.Noise(0, 0.012f, 3000, 9000, 0.4f, Envelope{0.0003f, 0.002f});
  s.Tone(0.5f, 0.04f, 1700, 1500, 1.0f, Envelope{0.0003f, 0.006f});
  s.Noise(0.5f, 0.012f, 2000, 7000, 0.4f, Envelope{0.0003f, 0.002f});
  return MakeClip(config::kClock, s, 0.35f);
}

// A gentle piece in the style of a pinpeat ensemble, on the major
// pentatonic of C: a roneat (wooden xylophone) plays the tune with a lower
// roneat in octaves on the beats, a kong (gong) marks each bar, and small
// chhing cymbals keep time, ringing on the off-beats and damped on the
// beats. Twenty seconds at 96 beats a minute, looping.
SoundBank::Clip Roneat() {
  constexpr float kEighth = 60.0f / 96.0f / 2.0f;
  constexpr int kBars = 8;
  constexpr int kPerBar = 8;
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

  Synth s(kRate, kEighth * kBars * kPerBar, true);
  for (int i = 0; i < kBars * kPerBar; ++i) {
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
  return MakeClip(config::kMusicRoneat, s, 0.55f);
}

}  // namespace

SoundBank::SoundBank() : voices{Click(), Jek(), Boom(), Poich()}, music{Roneat()}, clock(Clock()) {}

const SoundBank& SoundBank::Get() {
  static const SoundBank bank;
  return bank;
}

}  // namespace audio
