#pragma once

namespace engine {
class HostObject;
}
namespace game {
class RulesPanel;
}

namespace screens {

// How to play on `canvas` (the menu's or the table's): the panel with its
// pages, hidden until opened, over everything built before it.
game::RulesPanel& BuildRulesPanel(engine::HostObject& canvas);

}  // namespace screens
