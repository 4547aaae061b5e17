#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SqliteStore.h"
#include "platform/engine/Store.h"

namespace engine {

// A store ready for the game, with what happened on the way as lines for the
// engine's log (which does not exist yet when the store is opened).
struct OpenedStore {
  std::unique_ptr<IntStore> store;
  std::vector<std::string> log_lines;
};

// Opens the store file at `path`, creating its folder. A file that cannot be
// used (not a database, damaged, not ours, unreadable) is moved aside with its
// -wal, -shm and -journal companions, under a name carrying the time, never
// deleted; a fresh store takes its place. When no store file can be had (a
// read-only folder, a file held by another copy of the game past the busy
// timeout), the values live in memory for this run. Never throws for a bad
// file or folder.
OpenedStore OpenStoreFile(const std::string& path,
                          std::chrono::milliseconds busy_timeout = SqliteStore::kBusyTimeout);

}  // namespace engine
