/*
 * Ties the advertisement banner to the alert panel being enabled, and runs the reason plate
 * separately: shown at once, then hidden either directly or by a timed wait that a new reason
 * cancels.
 */
#include "game/AlertInfo.h"

#include "app/GameSystem.h"
#include "game/GroupReadout.h"
#include "game/TableConfig.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"

namespace game {

void AlertInfo::OnEnable() {
  gameSystem_ = &GameSystem::Instane();
  gameSystem_->adMobManager->adMobBanner->ShowBanner();
}

void AlertInfo::OnDisable() {
  if (GameSystem* system = gameSystem_.get()) system->adMobManager->adMobBanner->HideBanner();
}

void AlertInfo::OnClick() { host().SetActive(false); }

void AlertInfo::ShowReason(const rules::GroupScore& down, const rules::GroupScore& up) {
  if (downScore) downScore->Show(down);
  if (upScore) upScore->Show(up);
  // A hide still waiting from an earlier undo would otherwise take this new reason away too soon.
  reasonWait_.Stop();
  if (reason) reason->SetActive(true);
}

void AlertInfo::ReasonAfterUndo() {
  // With no plate on show there is nothing to time, so no wait starts.
  if (!reason || !reason->activeSelf()) return;
  reasonWait_.Stop();
  // The wait lives on the reason's own host object, dies with it and touches
  // nothing else.
  reasonWait_ = engine::StartWait(*reason, config::kReasonAfterUndoSeconds, [shown = reason] { shown->SetActive(false); });
}

void AlertInfo::HideReason() {
  reasonWait_.Stop();
  if (reason) reason->SetActive(false);
}

}  // namespace game
