#pragma once

#include "platform/engine/Component.h"

namespace app {

// One stake button of the stake panel. Enough money for eight times its
// stake stores the level and opens the table; too little brings a message
// naming the sum needed.
class Item final : public engine::Component {
 public:
  // The stake level, an index into GameData::moneyPlay.
  int ID = 0;

  void OnClick();
};

}  // namespace app
