#include "audio/SoundBank.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioConfig.h"
#include "audio/MusicPieces.h"
#include "audio/Synth.h"

namespace audio {
namespace {

using Envelope = Synth::Envelope;
using Partial = Synth::Partial;
constexpr int kRate = config::kSampleRate;

// A soft wooden tick: two falling sines and a breath of noise.
void Click(Synth& s) {
  s.Tone(0, 0.04f, 2200, 1600, 1.0f, Envelope{0.0005f, 0.006f});
  s.Tone(0, 0.045f, 1100, 900, 0.5f, Envelope{0.0005f, 0.01f});
  s.Noise(0, 0.012f, 2000, 8000, 0.3f, Envelope{0.0003f, 0.002f});
}

// A card slapped on the felt: a quick papery burst over a small thump.
void Jek(Synth& s) {
  s.Noise(0, 0.11f, 600, 3500, 1.0f, Envelope{0.0008f, 0.018f});
  s.Noise(0, 0.05f, 2500, 6000, 0.3f, Envelope{0.0003f, 0.006f});
  s.Tone(0, 0.08f, 220, 140, 0.6f, Envelope{0.001f, 0.02f});
}

// A deep, round boom: a falling low sine with a rumble, and a soft punch on
// top so that small phone speakers carry it too.
void Boom(Synth& s) {
  s.Tone(0, 1.4f, 120, 38, 1.0f, Envelope{0.004f, 0.35f});
  s.Tone(0, 0.9f, 240, 70, 0.35f, Envelope{0.002f, 0.15f});
  s.Noise(0, 1.2f, 20, 400, 0.5f, Envelope{0.003f, 0.25f});
  s.Noise(0, 0.06f, 500, 3000, 0.25f, Envelope{0.0003f, 0.015f});
}

// A soft "poich": a rising bubble, then a gentle swish as the cards turn.
void Poich(Synth& s) {
  s.Tone(0, 0.12f, 500, 950, 0.8f, Envelope{0.004f, 0.05f});
  s.Noise(0.05f, 0.25f, 1500, 6000, 0.35f, Envelope{0.03f, 0.06f});
}

// A small roneat bar struck with a hard mallet, for the cues that answer a
// settled opponent: dry, its upper partials gone in a moment, and rung out
// well within a second so that a cue ends before the next tap.
constexpr std::array<Partial, 3> kMallet = {Partial{1.0f, 1.0f, 0.13f}, Partial{2.0f, 0.1f, 0.08f},
                                             Partial{3.93f, 0.12f, 0.04f}};
// A small bell for the money: inharmonic and quickly damped.
constexpr std::array<Partial, 3> kBell = {Partial{1.0f, 1.0f, 0.05f}, Partial{2.76f, 0.25f, 0.025f},
                                          Partial{5.4f, 0.08f, 0.012f}};
// C5 E5 G5 C6 E6, and the low notes of a falling phrase: A4 G4 E4 C4.
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.50f, kE6 = 1318.51f, kB6 = 1975.53f;
constexpr float kA4 = 440.00f, kG4 = 392.00f, kE4 = 329.63f, kC4 = 261.63f;

// A win: a quick run up the major chord that rings out on its top, with a
// breath of the chhing's shimmer.
void Win(Synth& s) {
  const float run[] = {kC5, kE5, kG5};
  for (std::size_t i = 0; i < std::size(run); ++i) s.Strike(0.07f * static_cast<float>(i), run[i], 0.55f, kMallet, 0.002f);
  s.Strike(0.21f, kC6, 0.7f, kMallet, 0.002f);
  s.Strike(0.21f, kE6, 0.3f, kMallet, 0.002f);
  s.Noise(0.21f, 0.5f, 5000, 9000, 0.04f, Envelope{0.002f, 0.12f});
}

// A loss: a soft phrase falling to the low C, round and unhurried, never a
// buzzer.
void Lose(Synth& s) {
  const float fall[] = {kA4, kG4, kE4};
  for (std::size_t i = 0; i < std::size(fall); ++i) s.Strike(0.13f * static_cast<float>(i), fall[i], 0.5f, kMallet, 0.004f);
  s.Strike(0.39f, kC4, 0.6f, kMallet, 0.006f);
  s.Tone(0.39f, 0.6f, kC4 / 2, kC4 / 2, 0.25f, Envelope{0.01f, 0.18f});
}

// A draw: the same note twice, neither up nor down.
void Draw(Synth& s) {
  s.Strike(0, kG4, 0.5f, kMallet, 0.003f);
  s.Strike(0.14f, kG4, 0.5f, kMallet, 0.003f);
  s.Strike(0.14f, kG4 / 2, 0.2f, kMallet, 0.004f);
}

// A coin dropping into the purse: two small bell notes, a fourth apart.
void Coin(Synth& s) {
  s.Strike(0, kE6, 0.6f, kBell, 0.0008f);
  s.Strike(0.06f, kB6, 0.8f, kBell, 0.0008f);
}

void Clock(Synth& s) {
  s.Tone(0, 0.03f, 2600, 2400, 1.0f, Envelope{0.0003f, 0.004f});
  s.Noise(0, 0.012f, 3000, 9000, 0.4f, Envelope{0.0003f, 0.002f});
  s.Tone(0.5f, 0.04f, 1700, 1500, 1.0f, Envelope{0.0003f, 0.006f});
  s.Noise(0.5f, 0.012f, 2000, 7000, 0.4f, Envelope{0.0003f, 0.002f});
}

// A sound of `seconds`, its samples made by `strokes` when first asked for
// (or ahead, by MakeSome), so that what is never heard costs nothing.
SoundBank::Clip Sound(const char* name, float seconds, bool looping, float peak, void (*strokes)(Synth&)) {
  return std::make_shared<const playback::AudioClip>(
      name, kRate, Synth::SampleCount(kRate, seconds),
      [seconds, looping, peak, strokes]() -> std::optional<std::vector<std::int16_t>> {
        Synth s(kRate, seconds, looping);
        strokes(s);
        return s.ToPcm(peak);
      });
}

}  // namespace

SoundBank::SoundBank()
    : voices{Sound(config::kClick, 0.05f, false, 0.45f, Click),
             Sound(config::kJek, 0.12f, false, 0.7f, Jek),
             Sound(config::kBoom, 1.4f, false, 0.85f, Boom),
             Sound(config::kPoich, 0.3f, false, 0.55f, Poich),
             Sound(config::kWin, 1.15f, false, 0.5f, Win),
             Sound(config::kLose, 1.3f, false, 0.45f, Lose),
             Sound(config::kDraw, 1.05f, false, 0.4f, Draw),
             Sound(config::kCoin, 0.42f, false, 0.35f, Coin)},
      music{MakeRoneat(), MakeKhim()},
      clock(Sound(config::kClock, 1.0f, true, 0.35f, Clock)) {}

bool SoundBank::MakeSome() const {
  // One sound in each call: each takes a few milliseconds in a browser.
  auto made_now = [](const Clip& clip) { return !clip->made() && (clip->MakeSome(), true); };
  for (const Clip& clip : voices)
    if (made_now(clip)) return false;
  return !made_now(clock);
}

const SoundBank& SoundBank::Get() {
  static const SoundBank bank;
  return bank;
}

}  // namespace audio
