#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace app {

// One stake button of the stake panel. Enough money for eight times its
// stake stores the level and opens the table; too little brings a message
// naming the sum needed. A stake the money cannot open shows its lock, with
// the sum needed.
class Item final : public engine::Component {
 public:
  // The stake level, an index into GameData::moneyPlay.
  int ID = 0;
  // Wired with the screen: the lock over the button and its sum.
  engine::WeakRef<engine::HostObject> lock;
  engine::WeakRef<engine::Text> lockText;

  void OnClick();
  // Shows the lock when the money now held is short of the stake's sum.
  void ShowLock();
};

}  // namespace app
