#pragma once

namespace engine {
class HostObject;
}
namespace app {
class MenuController;
}

namespace screens {

// Builds the menu's statistics button and the panels of the games kept:
// the statistics, the history of the last games and one past game.
void BuildHistoryPanels(engine::HostObject& canvas, app::MenuController& menu);

}  // namespace screens
