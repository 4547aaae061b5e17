#pragma once

namespace engine {
class HostObject;
}
namespace game {
class GameManager;
class TableGuide;
}  // namespace game

namespace screens {

// The first-game guide on the table's `root`, over everything built before
// it: its prompt in a corner and its arrows, following `manager`'s table.
game::TableGuide& BuildTableGuide(engine::HostObject& root, game::GameManager& manager);

}  // namespace screens
