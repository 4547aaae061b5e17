/*
 * Flips the stored four-colour setting on each tap, then picks the switch's picture from the value
 * read back, so the store alone decides what is shown.
 */
#include "app/FourColourSwitch.h"

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/ui/Image.h"

namespace app {

void FourColourSwitch::OnEnable() { Show(); }

void FourColourSwitch::OnClick() {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  GameData& data = GameData::Instane();
  // Only 1 counts as on, so a stray 5 becomes 1 at the next tap.
  data.SetFourColourDeck(data.FourColourDeck() == 1 ? 0 : 1);
  Show();
}

void FourColourSwitch::Show() {
  if (engine::Image* switch_image = image.get())
    switch_image->set_sprite(GameData::Instane().FourColourDeck() == 1 ? sprite_on : sprite_off);
}

}  // namespace app
