#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// On "Menu": the panels of the games kept, as they showed them when they
// last opened: "statistics" (the totals and the plot), "history" (the rows)
// and "pastGame" (the game shown), each with whether it is "open".
void DumpHistory(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
