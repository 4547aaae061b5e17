#include "screens/Screens.h"

#include "app/GameData.h"
#include "app/ScreenNames.h"
#include "audio/AudioPrefab.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/engine/Engine.h"
#include "screens/AdsTestScreen.h"
#include "screens/GamePlayScreen.h"
#include "screens/MenuScreen.h"
#include "util/Transition.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) {
  // The sounds follow the player's switches in the saved data.
  audio::RegisterAudioPrefab(engine.resources(), {[] { return app::GameData::Instane().IsSound(); },
                                                  [] { return app::GameData::Instane().IsMusic(); }});
  // Dialogs come and go as the panels do.
  engine.Service<dialog::NativeDialog>().OnModalMade([](engine::HostObject& modal, engine::HostObject& panel) {
    util::Transition::Attach(modal, util::anim::kPanel, &panel);
  });
  engine.RegisterScreen(app::kMenuScreen, BuildMenuScreen);
  engine.RegisterScreen(app::kGamePlayScreen, BuildGamePlay);
  engine.RegisterScreen(kAdsTestScreen, BuildAdsTestScreen);
}

}  // namespace screens
