#include "game/AlertInfo.h"

#include "app/GameSystem.h"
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

}  // namespace game
