/*
 * Checks how long a frame pacer says to sleep after each frame, feeding it made-up times in
 * seconds so that no real clock is involved.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace {

constexpr double kFrame = 1.0 / 60;

TEST(FramePacerTest, FramesKeepTheRateThroughLateWakeUpsAndSlowFrames) {
  struct Case {
    const char* what;
    double work_ends[4];  // when each frame's work ended, in frames from the first's start
    double sleeps[4];       // what the pacer says to sleep, in frames
  };
  // In the last row the second frame, due at 2, ends at 3.5: over one frame late, it sleeps 0 and
  // the count restarts there, making the next due at 4.5 and 5.5.
  const Case cases[] = {
      {"light frames sleep out the rest of theirs", {0.1, 1.1, 2.1, 3.1}, {0.9, 0.9, 0.9, 0.9}},
      {"a late wake-up is taken out of the next sleep", {0.1, 1.3, 2.1, 3.1}, {0.9, 0.7, 0.9, 0.9}},
      {"a frame late by less than one keeps the count", {0.1, 1.9, 3.0, 3.5}, {0.9, 0.1, 0.0, 0.5}},
      {"a frame late by more starts it anew, with no burst after", {0.1, 3.5, 4.0, 4.6}, {0.9, 0.0, 0.5, 0.9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count carries over between calls, so each case needs its own pacer.
    sdl::FramePacer pacer(kFrame);
    pacer.Restart(0);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(pacer.SleepAfterFrame(c.work_ends[i] * kFrame), c.sleeps[i] * kFrame, 1e-9) << "frame " << i;
  }
}

TEST(FramePacerTest, AfterAStillSpellTheNextFrameCountsFromItsStart) {
  sdl::FramePacer pacer(kFrame);
  EXPECT_NEAR(pacer.SleepAfterFrame(0.002), kFrame, 1e-9) << "the first frame counts from its own end";
  // Without this, the frame ending at 10.004 would count as long overdue and get no sleep.
  pacer.Restart(10.0);
  EXPECT_NEAR(pacer.SleepAfterFrame(10.004), kFrame - 0.004, 1e-9);
}

}  // namespace
