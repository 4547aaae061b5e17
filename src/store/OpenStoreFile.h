#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/PersistentStore.h"
#include "store/SqliteStore.h"

namespace store {

// A store ready for the game, with what happened on the way as lines for the
// engine's log (which does not exist yet when the store is opened).
struct OpenedStore {
  std::unique_ptr<PersistentStore> store;
  std::vector<std::string> log_lines;
};

struct StoreFileOptions {
  std::chrono::milliseconds busy_timeout = SqliteStore::kBusyTimeout;
  // Whether this program may write the file or folder at a path; null asks
  // the system. Root may write a file without write permission, so a test
  // of a read-only store run as root says here what a player would meet.
  std::function<bool(const std::string& path)> writable;
};

// Opens the store file at `path`, creating its folder, as a PersistentStore.
//
// Only a file whose content is wrong (not a database, damaged, not ours) is
// moved aside, with its -wal, -shm and -journal companions, under a name
// carrying the time, never deleted; a fresh store takes its place, with the
// values salvaged from the pages of the file that can still be read, or,
// when their own page is lost, from their copy beside it (ValuesCopy.h),
// which the store renews whenever the money moves. A store of a later version of
// the game is never moved aside nor written: its values are read and the
// game plays on with them in memory, saving nothing. A file
// that is sound but cannot be written now (read-only, a full disk, an I/O
// error, held by another copy past the busy timeout) stays as it is: what it
// holds is read without writing anything, the game goes on with those
// values in memory, and saves them once the file takes writes again (a
// read-only file never does). With no file to read, the game starts from the
// defaults in memory the same way. Never throws for a bad file or folder.
OpenedStore OpenStoreFile(const std::string& path, const StoreFileOptions& options = {});

}  // namespace store
