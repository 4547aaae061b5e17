#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace runner {

class ScriptCommands;

// `dialog confirm|cancel|close`: answers the dialog that is up.
void RegisterDialogCommands(ScriptCommands& commands);

// Adds `dialog` to the dump: the title, message, whether it has two buttons
// and their labels while a dialog is up; null otherwise.
void DumpDialog(engine::Engine& engine, nlohmann::json& dump);

}  // namespace runner
