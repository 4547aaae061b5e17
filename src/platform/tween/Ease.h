#pragma once

namespace tween {

// Easing curves (Penner's equations). The game's animations use Linear,
// OutQuad, InOutBack, OutBack and OutElastic; the rest complete the families.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction at `t` (clamped to 0..1): 0 at the start, 1 at the end;
// the back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace tween
