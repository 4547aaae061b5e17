#pragma once

namespace testing_support {

// A disk that fills up or fails on demand, for every SQLite connection this
// process opens while it exists: it stands in as SQLite's default file
// system, in front of the real one.
//
// Full, it refuses what a full disk refuses: writes fail with SQLITE_FULL,
// and a shared-memory index region a connection has not mapped yet cannot be
// made (SQLITE_IOERR_SHMSIZE, as when the "-shm" file cannot grow), which
// fails a new connection's first read. Unreadable, every read and every lock
// of the shared index fails with an I/O error. One at a time.
class SimulatedDisk {
 public:
  SimulatedDisk();
  ~SimulatedDisk();
  SimulatedDisk(const SimulatedDisk&) = delete;
  SimulatedDisk& operator=(const SimulatedDisk&) = delete;

  void SetFull(bool full);
  void SetUnreadable(bool unreadable);
};

}  // namespace testing_support
