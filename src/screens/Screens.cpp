#include "screens/Screens.h"

#include "audio/AudioPrefab.h"
#include "platform/engine/Engine.h"
#include "screens/AdsTestScreen.h"
#include "screens/GamePlayLayout.h"
#include "screens/GamePlayScreen.h"
#include "screens/MenuScreen.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) {
  audio::RegisterAudioPrefab(engine.resources());
  engine.RegisterScreen("Menu", BuildMenuScreen);
  engine.RegisterScreen(gameplay::kScreen, BuildGamePlay);
  engine.RegisterScreen(kAdsTestScreen, BuildAdsTestScreen);
}

}  // namespace screens
