#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "rules/GroupScore.h"

class GameSystem;

namespace game {

class GroupReadout;

// The table's alert panel, shown while an invalid arrangement is undone. The
// banner advertisement shows with it. Under its message it shows why: the
// down group's readout, weaker than the up group's.
class AlertInfo final : public engine::Component {
 public:
  // Wired with the screen.
  GroupReadout* downScore = nullptr;
  GroupReadout* upScore = nullptr;

  void ShowReason(const rules::GroupScore& down, const rules::GroupScore& up);
  void OnEnable() override;
  void OnDisable() override;
  // A tap anywhere on the panel closes it; the pending undo still runs.
  void OnClick();

 private:
  // Held weakly: the panel may be hidden as the app goes down.
  engine::WeakRef<GameSystem> gameSystem_;
};

}  // namespace game
