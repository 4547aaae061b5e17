#include "screens/Screens.h"

#include "audio/AudioPrefab.h"
#include "platform/engine/Engine.h"
#include "screens/AdsTestScreen.h"
#include "screens/GamePlayLayout.h"
#include "screens/GamePlayScreen.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) {
  audio::RegisterAudioPrefab(engine.resources());
  engine.RegisterScreen(gameplay::kScreen, BuildGamePlay);
  engine.RegisterScreen(kAdsTestScreen, BuildAdsTestScreen);
}

}  // namespace screens
