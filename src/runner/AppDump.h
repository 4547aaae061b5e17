#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// `gameState` (the state's name) and `money_target` of the app system; both
// null while no screen has created it.
void DumpGameSystem(engine::Engine& engine, nlohmann::json& out);

// `ads`: the state of the two simulated ad networks.
void DumpAds(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
