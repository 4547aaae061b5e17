#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "rules/GroupScore.h"

class GameSystem;

namespace game {

class GroupReadout;

// The table's alert panel, shown while an invalid arrangement is undone. The
// banner advertisement shows with it. Under its message it shows why: the
// down group's readout, weaker than the up group's, on a plate of its own
// that outlasts the panel: the reason stays until the cards have gone back
// and a moment after, so that it can be read.
class AlertInfo final : public engine::Component {
 public:
  // Wired with the screen.
  GroupReadout* downScore = nullptr;
  GroupReadout* upScore = nullptr;
  engine::HostObject* reason = nullptr;  // holds the two readouts

  // Shows the reason until the cards go back.
  void ShowReason(const rules::GroupScore& down, const rules::GroupScore& up);
  // The cards have gone back: the reason goes config::kReasonAfterUndoSeconds later.
  void ReasonAfterUndo();
  void HideReason();
  void OnEnable() override;
  void OnDisable() override;
  // A tap anywhere on the panel closes it; the pending undo still runs.
  void OnClick();

 private:
  // Held weakly: the panel may be hidden as the app goes down.
  engine::WeakRef<GameSystem> gameSystem_;
  engine::RoutineHandle reasonWait_;
};

}  // namespace game
