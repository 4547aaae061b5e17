#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
class Engine;
class HostObject;
}  // namespace engine

namespace runner {

// The state of the running app as one JSON object: the screen, the game time,
// the element tree and every key of the store, plus what each game layer
// adds through its dump section.
nlohmann::json DumpState(engine::Engine& engine);
nlohmann::json DumpElement(const engine::HostObject& element);

// A game layer's part of the dump; it adds its keys to the object.
using DumpSection = std::function<void(engine::Engine&, nlohmann::json&)>;
const std::vector<DumpSection>& DumpSections();

}  // namespace runner
