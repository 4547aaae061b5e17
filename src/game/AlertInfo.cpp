/*
 * Keeps the banner advertisement in step with the panel: a tap only deactivates the host object,
 * and OnDisable then hides the banner.
 */
#include "game/AlertInfo.h"

#include "app/GameSystem.h"
#include "game/GroupReadout.h"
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
  // An unwired readout is skipped, and the other still shows.
  if (downScore) downScore->Show(down);
  if (upScore) upScore->Show(up);
}

}  // namespace game
