#pragma once

#include <string>

#include "store/OpenStoreFile.h"

namespace runner {

// The game's persistent store in `data_dir`. What went wrong on the way (a
// store moved aside, a folder that cannot be made) comes back as lines for
// the engine's log; the game then runs with what could be opened.
store::OpenedStore OpenGameStore(const std::string& data_dir);
// The path of the store's file in `data_dir`.
std::string StoreFilePath(const std::string& data_dir);

}  // namespace runner
