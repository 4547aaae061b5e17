/*
 * Steps the motion speed through its three settings on each tap, saves the choice and shows the
 * matching picture. The picture follows the speed in use in util::Motion, not the stored one.
 */
#include "app/SpeedSwitch.h"

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"

namespace app {

util::MotionSpeed NextMotionSpeed(util::MotionSpeed speed) {
  switch (speed) {
    case util::MotionSpeed::Normal: return util::MotionSpeed::Fast;
    case util::MotionSpeed::Fast: return util::MotionSpeed::Off;
    case util::MotionSpeed::Off: return util::MotionSpeed::Normal;
  }
  // Reached only by a value outside the enum, which starts the cycle again at Normal.
  return util::MotionSpeed::Normal;
}

void SpeedSwitch::OnEnable() { ShowSwitch(); }

void SpeedSwitch::OnClick() {
  audio::AudioSystem::Instance().PlayVoice(menu_config::kClickSound);
  util::Motion& motion = util::Motion::Get();
  // The running speed changes first and is then saved, so the two agree even if the stored value
  // had differed before the tap.
  motion.SetSpeed(NextMotionSpeed(motion.speed()));
  GameData::Instane().SetMotionSpeed(motion.speed());
  ShowSwitch();
}

void SpeedSwitch::ShowSwitch() {
  auto* image = host().GetComponent<engine::Image>();
  if (!image) return;
  switch (util::Motion::Get().speed()) {
    case util::MotionSpeed::Normal: image->set_sprite(sprite_normal); break;
    case util::MotionSpeed::Fast: image->set_sprite(sprite_fast); break;
    case util::MotionSpeed::Off: image->set_sprite(sprite_off); break;
  }
}

}  // namespace app
