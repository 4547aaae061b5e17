#pragma once

#include "runner/ScriptCommands.h"

namespace runner {

// The kept games: `replay N` deals game N again on the table.
void RegisterHistoryCommands(ScriptCommands& commands);

}  // namespace runner
