#pragma once

namespace store {

// The name of an SQLite file system (VFS) for reading a store that must not
// or cannot be written: a read-only file or folder, or a full disk.
//
// It opens every file read-only and refuses every write, so the files stay
// exactly as they were. The write-ahead log's index lives in this process's
// memory instead of the shared "-shm" file, which on a full disk cannot grow
// and in a read-only folder cannot be made; an absent log reads as empty
// instead of being created. The log's newest commits are read all the same.
//
// It takes none of the index's locks, so a connection through it is for one
// short read while no other copy writes, never for a session.
const char* ReadOnlyVfsName();

}  // namespace store
