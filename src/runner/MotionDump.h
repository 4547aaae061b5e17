#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// `speed`, the pace of the motions, and `moving`: every element still on
// its way, oldest motion first, with where it is now.
void DumpMotion(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
