#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace audio {

// A small synthesiser for the game's own sounds: tones, struck bars and
// filtered noise are mixed into a buffer of floats, which is then scaled to
// 16-bit PCM. A looping buffer wraps what rings past its end back to its
// start, so that the loop joins without a seam.
class Synth {
 public:
  // Seconds to reach full level, and the time constant of the exponential
  // fall after it (0: no fall).
  struct Envelope {
    float attack;
    float decay;
  };
  // One partial of a struck sound: its frequency as a multiple of the
  // note's, its level and its own decay time constant in seconds.
  struct Partial {
    float ratio;
    float level;
    float decay;
  };

  Synth(int sample_rate, float seconds, bool looping);
  // The number of samples in `seconds` of sound, as a Synth makes it.
  static std::size_t SampleCount(int sample_rate, float seconds);

  // A sine gliding evenly in pitch from `from_hz` to `to_hz`.
  void Tone(float start, float duration, float from_hz, float to_hz, float level, Envelope envelope);
  // A struck bar, gong or bell at `hz`: every partial rings until it has
  // faded to silence.
  void Strike(float start, float hz, float level, std::span<const Partial> partials, float attack);
  // White noise kept between `low_hz` and `high_hz`.
  void Noise(float start, float duration, float low_hz, float high_hz, float level, Envelope envelope);

  // The mix, scaled so that its loudest sample is `peak` of full scale.
  std::vector<std::int16_t> ToPcm(float peak) const;
  int sampleRate() const { return sample_rate_; }

 private:
  float Shape(double t, double duration, Envelope envelope) const;
  void Add(long index, float value);
  float NextNoise();

  int sample_rate_;
  bool looping_;
  std::vector<float> mix_;
  std::uint32_t noise_state_ = 0x9E3779B9u;  // fixed, so that every build sounds the same
};

}  // namespace audio
