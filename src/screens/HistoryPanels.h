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
// The menu's button that opens the statistics: made with the menu's other
// buttons, under every panel, so that an open panel covers it.
void BuildStatisticsButton(engine::HostObject& canvas, app::MenuController& menu);
void BuildHistoryPanels(engine::HostObject& canvas, app::MenuController& menu);

}  // namespace screens
