#pragma once

#include <cstdint>
#include <optional>

namespace game {

// The first-game guide's steps, in the order a first game meets them.
enum class GuideStep : std::int8_t {
  Split,     // move two cards up: the two empty places
  Readouts,  // what each group is worth, beside it
  Stronger,  // the down group must be at least as strong as the up group
  Open,      // tap an opponent to settle against it
  Label,     // what the settled opponent's label says
  Results,   // the game's results
};
inline constexpr int kGuideSteps = 6;

// "split", "readouts", ... as the automation dump names them.
const char* GuideStepName(GuideStep step);

}  // namespace game
