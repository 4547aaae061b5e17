#include "game/CardItem.h"

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/Player.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"

namespace game {

void CardItem::OnClick() {
  if (!player) return;
  if (cARDPOSITION == CARDPOSITION::DOWN) {
    if (player->pLAYERTYPE != PLAYERTYPE::PLAYER || !player->GetCardItemUpNotData()) return;
    audio::AudioSystem::Instance().PlayVoice(audio::config::kJek);
    player->SetDataToCardUp(*this);
    host().SetActive(false);
  } else if (cARDPOSITION == CARDPOSITION::UP && isSetData) {
    audio::AudioSystem::Instance().PlayVoice(audio::config::kJek);
    player->SetDataCardUpToCardDown();
  }
}

void CardItem::SetSprite() {
  if (cardData) SetSprite(cardData->sprite);
}

void CardItem::SetSprite(const engine::Sprite& sprite) {
  if (engine::Image* img = image()) img->set_sprite(sprite);
}

engine::Image* CardItem::image() const { return host().GetComponent<engine::Image>(); }

}  // namespace game
