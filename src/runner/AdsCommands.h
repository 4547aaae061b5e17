#pragma once

namespace runner {

class ScriptCommands;

// The `ads` command, which steers the two simulated ad networks.
void RegisterAdsCommands(ScriptCommands& commands);

}  // namespace runner
