#include "game/AlertInfo.h"

#include "platform/engine/HostObject.h"

namespace game {

void AlertInfo::OnEnable() {}

void AlertInfo::OnDisable() {}

void AlertInfo::OnClick() { host().SetActive(false); }

}  // namespace game
