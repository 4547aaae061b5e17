#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// On the "GamePlay" screen, adds "table": every seat with its hand in
// dealing order, its two groups and flags, whether opponents may be opened,
// and the results of the game so far.
void DumpTable(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
