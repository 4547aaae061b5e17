#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GameSystem;

namespace game {

// The table's alert panel, shown while an invalid arrangement is undone. The
// banner advertisement shows with it.
class AlertInfo final : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // A tap anywhere on the panel closes it; the pending undo still runs.
  void OnClick();

 private:
  // Held weakly: the panel may be hidden as the app goes down.
  engine::WeakRef<GameSystem> gameSystem_;
};

}  // namespace game
