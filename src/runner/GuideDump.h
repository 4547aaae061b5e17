#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// Adds "guide": the first-game guide's "step" on show ("split", "readouts",
// ...), null when none is, on every screen.
void DumpGuide(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
