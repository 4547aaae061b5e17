#pragma once

namespace sdl {

// Keeps moving frames at the display's rate where the display does not pace
// them (the software path, a virtual display): each frame is due one frame
// after the last one was due, not one frame after the last one's work ended,
// so that the sleep's rounding and late wake-ups do not add up to a slower
// rate. A frame that comes more than a frame late starts the count anew
// rather than being followed by a burst that catches up.
class FramePacer {
 public:
  explicit FramePacer(double frame_seconds) : frame_(frame_seconds) {}

  // After a moving frame's work, at `now` (seconds): how long to sleep
  // before the next frame.
  double SleepAfterFrame(double now);
  // The loop slept while nothing moved: the next moving frame counts from
  // `now`.
  void Restart(double now) { due_ = now; }

 private:
  double frame_;
  double due_ = -1;  // when the next frame is due; negative before the first
};

}  // namespace sdl
