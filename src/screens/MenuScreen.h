#pragma once

namespace engine {
class HostObject;
}

namespace screens {

// Builds the "Menu" screen under its root: the menu with its stake and
// settings panels, wired to their controllers.
void BuildMenuScreen(engine::HostObject& root);

}  // namespace screens
