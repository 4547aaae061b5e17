/*
 * Reaches one saved value through a getter and setter pair, then redraws from that stored value
 * after each tap.
 */
#include "app/SavedSwitch.h"

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/ui/Image.h"

namespace app {

void SavedSwitch::OnEnable() { Show(); }

// Without a getter this reads as off, as does any value but 1.
bool SavedSwitch::On() const { return read && (GameData::Instane().*read)() == 1; }

void SavedSwitch::OnClick() {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  if (write) (GameData::Instane().*write)(On() ? 0 : 1);
  Show();
}

void SavedSwitch::Show() {
  if (engine::Image* switch_image = image.get()) switch_image->set_sprite(On() ? sprite_on : sprite_off);
}

}  // namespace app
