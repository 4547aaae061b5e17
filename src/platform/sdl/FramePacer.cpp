/*
 * Computes the sleep after each frame from a running due time.
 */
#include "platform/sdl/FramePacer.h"

namespace sdl {

double FramePacer::SleepAfterFrame(double now) {
  if (due_ < 0) due_ = now;
  due_ += frame_;
  if (due_ < now) {
    due_ = now;
    return 0;
  }
  return due_ - now;
}

}  // namespace sdl
