#include "app/SelectMoney.h"

#include "app/GameSystem.h"
#include "app/Item.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"

namespace app {

void SelectMoney::OnEnable() {
  GameSystem::Instane().gameState = GameState::MODESELECT;
  // Every opening shows the list from its start.
  if (engine::HostObject* row = content.get()) {
    row->SetAnchoredPosition({0, row->anchoredPosition().y});
    // The stakes the money cannot open, locked as the panel opens.
    for (const auto& child : row->children())
      if (Item* stake = child->GetComponent<Item>()) stake->ShowLock();
  }
  backKey_ = engine::OnBackKey(engine::BackLayer::Panel, [this] { return OnBackKey(); });
}

void SelectMoney::OnDisable() { backKey_.Reset(); }

bool SelectMoney::OnBackKey() {
  // In any other state the panel is not in front, and the key is left unhandled here.
  if (GameSystem::Instane().gameState != GameState::MODESELECT) return false;
  OnClick();
  return true;
}

void SelectMoney::OnClick() {
  GameSystem::Instane().gameState = GameState::HOME;
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  host().SetActive(false);
}

}  // namespace app
