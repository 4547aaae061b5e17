#include "game/Settlement.h"

#include "util/MoneyFormat.h"

namespace game {

std::string Settlement::ResultText(int waters, int stake) {
  return std::to_string(waters) + " x " + util::RielText(stake);
}

}  // namespace game
