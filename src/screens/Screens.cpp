#include "screens/Screens.h"

#include "audio/AudioPrefab.h"
#include "platform/engine/Engine.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) { audio::RegisterAudioPrefab(engine.resources()); }

}  // namespace screens
