#include "screens/Screens.h"

#include "platform/engine/Engine.h"
#include "screens/AdsTestScreen.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) {
  engine.RegisterScreen(kAdsTestScreen, BuildAdsTestScreen);
}

}  // namespace screens
