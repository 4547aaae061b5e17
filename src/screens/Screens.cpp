#include "screens/Screens.h"

#include "platform/engine/Engine.h"

namespace screens {

void RegisterScreens(engine::Engine& /*engine*/) {}

}  // namespace screens
