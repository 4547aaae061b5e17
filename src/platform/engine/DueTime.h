#pragma once

namespace engine {

// Game time is a sum of float frame times, so it may land a hair before a
// moment that a whole number of frames should reach. Everything scheduled by
// game time (waits, tweens, shakes, the ad networks' delays) counts a moment
// as reached within this much, so that a wait of 0.35 s at 60 frames per
// second ends in frame 21, not 22, whichever part of the engine runs it.
inline constexpr double kDueSlack = 1e-6;

}  // namespace engine
