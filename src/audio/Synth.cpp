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
    : sample_rate_(sample_rate), looping_(looping), mix_(SampleCount(sample_rate, seconds), 0.0f) {}

std::size_t Synth::SampleCount(int sample_rate, float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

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
    const long ring_count = std::lround(ring * sample_rate_);
    const long count = looping_ ? ring_count : std::min(ring_count, size - first);
    const double amplitude = level * p.level;
    // A decaying phasor instead of a sine and an exponential per sample: it
    // turns by the partial's step and shrinks by its decay at each sample.
    const double step = kTwoPi * partial_hz / sample_rate_;
    const double fall = std::exp(-1.0 / (p.decay * sample_rate_));
    const double w_re = fall * std::cos(step);
    const double w_im = fall * std::sin(step);
    double re = 1;
    double im = 0;
    auto turn = [](double& a_re, double& a_im, double b_re, double b_im) {
      const double next = a_re * b_re - a_im * b_im;
      a_im = a_re * b_im + a_im * b_re;
      a_re = next;
    };
    // The rise and the end fade, a few samples each, sample by sample.
    auto edge = [&](long from, long to) {
      for (long i = from; i < to; ++i) {
        double gain = amplitude;
        if (i < rise_count) gain *= static_cast<double>(i) / static_cast<double>(rise_count);
        if (ring_count - i < fade_count) gain *= static_cast<double>(ring_count - i) / static_cast<double>(fade_count);
        Add(first + i, static_cast<float>(gain * im));
        turn(re, im, w_re, w_im);
      }
    };
    const long flat_from = std::min(rise_count, count);
    const long flat_to = std::max(flat_from, std::min(count, ring_count - fade_count));
    edge(0, flat_from);
    // The long middle, where the making of the music spends its time: in
    // runs that do not cross the buffer's end, by four phasors a sample apart
    // that each turn four samples at a time, so that the four chains of
    // multiplications run side by side.
    for (long i = flat_from; i < flat_to;) {
      const long at = (first + i) % size;
      const long run = std::min(flat_to - i, size - at);
      float* out = mix_.data() + at;
      long k = 0;
      if (run >= 8) {
        double lane_re[4], lane_im[4];
        lane_re[0] = re;
        lane_im[0] = im;
        for (int l = 1; l < 4; ++l) {
          lane_re[l] = lane_re[l - 1];
          lane_im[l] = lane_im[l - 1];
          turn(lane_re[l], lane_im[l], w_re, w_im);
        }
        double w4_re = w_re, w4_im = w_im;
        turn(w4_re, w4_im, w_re, w_im);
        turn(w4_re, w4_im, w4_re, w4_im);
        for (; k + 4 <= run; k += 4)
          for (int l = 0; l < 4; ++l) {
            out[k + l] += static_cast<float>(amplitude * lane_im[l]);
            turn(lane_re[l], lane_im[l], w4_re, w4_im);
          }
        re = lane_re[0];
        im = lane_im[0];
      }
      for (; k < run; ++k) {
        out[k] += static_cast<float>(amplitude * im);
        turn(re, im, w_re, w_im);
      }
      i += run;
    }
    edge(flat_to, count);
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

}  // namespace audio
