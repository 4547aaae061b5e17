#pragma once

#include <string>

namespace game {

// A settled opponent as the table shows and sounds it, and the expected
// waters of a split. The waters themselves are the rules' (rules/Settlement.h).
class Settlement {
 public:
  // The net waters in plain decimal, " x " and the stake in riel, such as
  // "-3 x 1,000៛".
  static std::string ResultText(int waters, int stake);
  // The riel won or lost: waters times the stake, signed, such as "-3,000៛".
  static std::string AmountText(int waters, int stake);
  // A seat's label: the result and what it comes to, "-3 x 1,000៛ = -3,000៛".
  static std::string LabelText(int waters, int stake);
  // Expected waters to two decimals, signed: "+1.15", "-0.42", "0.00".
  static std::string ExpectedText(double waters);
  // The same read as what it is, waters and not riel: "+1.15 ទឹក".
  static std::string ExpectedWatersText(double waters);
  static constexpr const char* kWatersWord = "ទឹក";  // waters
  // The player's cue for the net waters: "win", "lose" or "draw".
  static const char* ResultCue(int waters);
};

}  // namespace game
