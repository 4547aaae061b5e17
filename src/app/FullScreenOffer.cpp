/*
 * Each refresh sets the button from what the engine offers at that moment, so a change made
 * outside Ask shows by the next update.
 */
#include "app/FullScreenOffer.h"

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"

namespace app {

void FullScreenOffer::Ask() {
  audio::AudioSystem::Instance().PlayVoice(audio::config::kClick);
  engine::RequestFullScreen();
  Refresh();
}

void FullScreenOffer::Refresh() {
  if (engine::HostObject* shown = button.get()) shown->SetActive(engine::FullScreenOffered());
}

}  // namespace app
