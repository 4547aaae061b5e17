#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Store.h"

namespace runner {

// The game's persistent store in `data_dir`. Problems (a store moved aside,
// a folder that cannot be made) are reported on `errors`; the game then runs
// with what it could open.
std::unique_ptr<engine::IntStore> OpenGameStore(const std::string& data_dir, std::ostream& errors);

}  // namespace runner
