/*
 * Turns taps on a card slot into moves of the player's arrangement, and draws the slot's picture.
 * OnClick picks the move by row and leaves the rows to Player; SetSprite names the face from
 * cardData and passes it to the overload that writes the Image.
 */
#include "game/CardItem.h"

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/CardMotion.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/StandardDeck.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "util/Motion.h"

namespace game {

void CardItem::OnClick() {
  // The player's cards take taps once they have been dealt.
  if (!player || CardMotion::Dealing(*player)) return;
  if (cARDPOSITION == rules::CARDPOSITION::DOWN) {
    // The check stands before the sound, so a tap that cannot move a card stays silent.
    if (player->pLAYERTYPE != rules::PLAYERTYPE::PLAYER || !player->GetCardItemUpNotData()) return;
    audio::AudioSystem::Instance().PlayVoice(audio::config::kJek);
    player->SetDataToCardUp(*this);
    host().SetActive(false);
  } else if (cARDPOSITION == rules::CARDPOSITION::UP && isSetData) {
    audio::AudioSystem::Instance().PlayVoice(audio::config::kJek);
    player->SetDataCardUpToCardDown();
  }
}

void CardItem::SetSprite() {
  if (!cardData) return;
  const bool four_colour = player && player->gameManager && player->gameManager->fourColourDeck;
  SetSprite(engine::Sprite{StandardDeck::SpriteName(cardData->cardType, cardData->value, four_colour)});
}

// A turn still running writes its own back or face at each step, over any picture set meanwhile.
void CardItem::SetSprite(const engine::Sprite& sprite) {
  // The game's change comes after whatever was still on its way.
  util::Motion::Get().Finish(host());
  if (engine::Image* img = image()) img->set_sprite(sprite);
}

engine::Image* CardItem::image() const { return host().GetComponent<engine::Image>(); }

}  // namespace game
