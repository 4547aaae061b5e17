#pragma once

namespace engine {
class Engine;
}

namespace screens {

// Registers every screen and prefab of the game with the engine.
void RegisterScreens(engine::Engine& engine);

}  // namespace screens
