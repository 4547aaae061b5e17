#include "screens/Screens.h"

#include "platform/engine/Engine.h"
#include "screens/MenuScreen.h"

namespace screens {

void RegisterScreens(engine::Engine& engine) { engine.RegisterScreen("Menu", BuildMenuScreen); }

}  // namespace screens
