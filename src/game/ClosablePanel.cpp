#include "game/ClosablePanel.h"

#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"

namespace game {

void ClosablePanel::OnEnable() {
  // Registered last, so in front of the panels it opened over.
  backKey_ = engine::OnBackKey(engine::BackLayer::Panel, [this] {
    Close();
    return true;
  });
  Opened();
}

void ClosablePanel::OnDisable() { backKey_.Reset(); }

void ClosablePanel::Close() {
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  host().SetActive(false);
}

}  // namespace game
