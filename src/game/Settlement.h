#pragma once

#include <string>

namespace game {

// A settled opponent as the table shows it: the net waters in plain decimal,
// " x " and the stake in riel, such as "-3 x 1,000៛". The waters themselves
// are the rules' (rules/Settlement.h).
class Settlement {
 public:
  static std::string ResultText(int waters, int stake);
};

}  // namespace game
