/*
 * Turns net waters and a stake into a settled seat's texts and sound cue, keeping no state between
 * calls.
 */
#include "game/Settlement.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "audio/AudioConfig.h"
#include "util/MoneyFormat.h"

namespace game {

std::string Settlement::ResultText(int waters, int stake) {
  return std::to_string(waters) + " x " + util::RielText(stake);
}

std::string Settlement::AmountText(int waters, int stake) {
  // Widened before the multiplication, so the product is formed in 64 bits and cannot overflow an
  // int.
  return util::SignedRielText(std::int64_t{waters} * stake);
}

std::string Settlement::LabelText(int waters, int stake) {
  return ResultText(waters, stake) + " = " + AmountText(waters, stake);
}

std::string Settlement::ExpectedText(double waters) {
  // What rounds to nothing reads as nothing, never "-0.00".
  const double hundredths = std::round(waters * 100);
  // Negative zero also compares equal to 0: -0.004 gives -0.4, which rounds to -0 and ends here,
  // while 0.006 rounds to 1 and prints "+0.01".
  if (hundredths == 0) return "0.00";
  char text[32];
  std::snprintf(text, sizeof text, "%+.2f", hundredths / 100);
  return text;
}

std::string Settlement::ExpectedWatersText(double waters) { return ExpectedText(waters) + " " + kWatersWord; }

const char* Settlement::ResultCue(int waters) {
  return waters > 0 ? audio::config::kWin : waters < 0 ? audio::config::kLose : audio::config::kDraw;
}

}  // namespace game
