/*
 * Maps a fraction of time to an eased fraction through tweeny's curves. The input is clamped
 * first, but the result is not, so callers must accept values outside 0 to 1 from the back and
 * elastic curves.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
// tweeny's headers use the fixed-width integer types without including them.
#include <cstdint>
#include <tweeny/easing.h>

namespace tween {
namespace {
// A template because tweeny gives each curve its own type. Running it from 0 to 1 makes the result
// the fraction itself.
template <class Curve>
float Run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}
}  // namespace

float Evaluate(Ease ease, float t) {
  // NaN goes to the start rather than through the curves.
  t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return Run(E::linear, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  // Reached just for a value that is no enumerator, which then moves linearly. Having no default
  // case lets a compiler warn about an unhandled curve.
  return t;
}

}  // namespace tween
