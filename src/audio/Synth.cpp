#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
// Each sound ends with this short fade so that it never stops with a click.
constexpr double kEndFade = 0.003;
// A partial is dropped once its decay has brought it this many time
// constants down (about -60 dB).
constexpr double kRingConstants = 7;

// A one-pole filter coefficient for a corner at `hz`.
float OnePole(float hz, int sample_rate) {
  return static_cast<float>(1 - std::exp(-kTwoPi * hz / sample_rate));
}
}  // namespace

Synth::Synth(int sample_rate, float seconds, bool looping)
    : sample_rate_(sample_rate),
      looping_(looping),
      mix_(static_cast<std::size_t>(std::lround(seconds * sample_rate)), 0.0f) {}

float Synth::Shape(double t, double duration, Envelope envelope) const {
  double level = envelope.attack > 0 && t < envelope.attack ? t / envelope.attack : 1;
  if (envelope.decay > 0 && t > envelope.attack) level *= std::exp(-(t - envelope.attack) / envelope.decay);
  if (duration - t < kEndFade) level *= std::max(0.0, (duration - t) / kEndFade);
  return static_cast<float>(level);
}

void Synth::Add(long index, float value) {
  const long size = static_cast<long>(mix_.size());
  if (size == 0) return;
  if (looping_) {
    index %= size;
  } else if (index >= size) {
    return;
  }
  mix_[static_cast<std::size_t>(index)] += value;
}

float Synth::NextNoise() {
  // xorshift32: cheap, and the same on every machine.
  noise_state_ ^= noise_state_ << 13;
  noise_state_ ^= noise_state_ >> 17;
  noise_state_ ^= noise_state_ << 5;
  return static_cast<float>(noise_state_) / 2147483648.0f - 1.0f;
}

void Synth::Tone(float start, float duration, float from_hz, float to_hz, float level, Envelope envelope) {
  const long first = std::lround(start * sample_rate_);
  const long count = std::lround(duration * sample_rate_);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sample_rate_;
    const double hz = from_hz * std::pow(to_hz / from_hz, t / duration);
    Add(first + i, level * Shape(t, duration, envelope) * static_cast<float>(std::sin(phase)));
    phase += kTwoPi * hz / sample_rate_;
  }
}

void Synth::Strike(float start, float hz, float level, std::span<const Partial> partials, float attack) {
  const long size = static_cast<long>(mix_.size());
  const long first = std::lround(start * sample_rate_);
  if (size == 0 || (!looping_ && first >= size)) return;
  const long rise_count = std::lround(attack * sample_rate_);
  const long fade_count = std::lround(kEndFade * sample_rate_);
  for (const Partial& p : partials) {
    const double partial_hz = hz * p.ratio;
    if (partial_hz >= sample_rate_ / 2.0) continue;  // it would fold back as a false pitch
    double ring = kRingConstants * p.decay;
    // In a loop a note may ring on into the start, but never onto itself.
    if (looping_) ring = std::min(ring, static_cast<double>(size) / sample_rate_);
    long count = std::lround(ring * sample_rate_);
    if (!looping_) count = std::min(count, size - first);
    // A rotating phasor instead of a sine per sample: the music has many
    // long-ringing notes, and this loop is where its making spends its time.
    const double step = kTwoPi * partial_hz / sample_rate_;
    const double cos_step = std::cos(step);
    const double sin_step = std::sin(step);
    const double fall = std::exp(-1.0 / (p.decay * sample_rate_));
    const long ring_count = std::lround(ring * sample_rate_);
    double re = 1;
    double im = 0;
    double amplitude = level * p.level;
    long at = first % size;
    for (long i = 0; i < count; ++i) {
      double gain = amplitude;
      if (i < rise_count) gain *= static_cast<double>(i) / static_cast<double>(rise_count);
      if (ring_count - i < fade_count) gain *= static_cast<double>(ring_count - i) / static_cast<double>(fade_count);
      mix_[static_cast<std::size_t>(at)] += static_cast<float>(gain * im);
      if (++at == size) at = 0;
      const double next_re = re * cos_step - im * sin_step;
      im = re * sin_step + im * cos_step;
      re = next_re;
      amplitude *= fall;
    }
  }
}

void Synth::Noise(float start, float duration, float low_hz, float high_hz, float level, Envelope envelope) {
  const long first = std::lround(start * sample_rate_);
  const long count = std::lround(duration * sample_rate_);
  const float high_pass = OnePole(low_hz, sample_rate_);
  const float low_pass = OnePole(high_hz, sample_rate_);
  float below = 0;  // what the high-pass removes
  float smooth1 = 0;
  float smooth2 = 0;
  for (long i = 0; i < count; ++i) {
    const float white = NextNoise();
    below += high_pass * (white - below);
    // Two low-pass stages: a softer, less hissy top.
    smooth1 += low_pass * ((white - below) - smooth1);
    smooth2 += low_pass * (smooth1 - smooth2);
    const double t = static_cast<double>(i) / sample_rate_;
    Add(first + i, level * Shape(t, duration, envelope) * smooth2);
  }
}

std::vector<std::int16_t> Synth::ToPcm(float peak) const {
  float loudest = 0;
  for (float s : mix_) loudest = std::max(loudest, std::abs(s));
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0;
  std::vector<std::int16_t> pcm(mix_.size());
  std::transform(mix_.begin(), mix_.end(), pcm.begin(), [scale](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -32767.0f, 32767.0f)));
  });
  return pcm;
}

std::shared_ptr<const engine::AudioClip> Synth::ToClip(const char* name, float peak) const {
  return std::make_shared<const engine::AudioClip>(name, sample_rate_, ToPcm(peak));
}

}  // namespace audio
