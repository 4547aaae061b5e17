#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

// Adds "sounds", every clip started so far with its volume and game time,
// and "music", the music and clock sources of the audio system once it
// exists (null before).
void DumpAudio(engine::Engine& engine, nlohmann::json& out);

}  // namespace runner
