/*
 * Wraps SQLite's default file system so that a database can be read without changing its files.
 * ReadOnlyVfsName registers the wrapper once; SQLite then calls Open for each file, and kMethods
 * sends reads, sizes and locks of the database on to the real file underneath while refusing
 * writes itself. A File without a real one stands for a log that does not exist, so the methods
 * that forward check for null first.
 */
#include "store/ReadOnlyVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace store {

namespace {

constexpr const char* kName = "fivecard-read-only";

// A file opened through the VFS: the real file (null for an absent log, which
// reads as empty) behind our own methods.
struct File {
  // Must stay the first member: SQLite passes a sqlite3_file pointer, which Real casts to File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* g_default = nullptr;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  int rc = SQLITE_OK;
  if (real) {
    if (real->pMethods) rc = real->pMethods->xClose(real);
    // SQLite owns the wrapper's memory; the inner file was allocated with sqlite3_malloc in Open
    // and is freed here.
    sqlite3_free(real);
  }
  return rc;
}

int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
  sqlite3_file* real = Real(file);
  if (!real) {
    // SQLite requires the part of the buffer that a short read could not fill to be zeroed.
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    return SQLITE_IOERR_SHORT_READ;
  }
  return real->pMethods->xRead(real, buffer, size, offset);
}

int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int Truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int Sync(sqlite3_file*, int) { return SQLITE_OK; }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = Real(file);
  if (!real) {
    *size = 0;
    return SQLITE_OK;
  }
  return real->pMethods->xFileSize(real, size);
}

// The database file's own locks are real: they keep this read from meeting
// a writer that is halfway through.
int Lock(sqlite3_file* file, int level) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xLock(real, level) : SQLITE_OK;
}
int Unlock(sqlite3_file* file, int level) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xUnlock(real, level) : SQLITE_OK;
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
  sqlite3_file* real = Real(file);
  if (!real) {
    *reserved = 0;
    return SQLITE_OK;
  }
  return real->pMethods->xCheckReservedLock(real, reserved);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xFileControl(real, op, arg) : SQLITE_NOTFOUND;
}
int SectorSize(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xSectorSize(real) : 4096;
}
int DeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real ? real->pMethods->xDeviceCharacteristics(real) : 0;
}

// "The shared index can be opened but not set up": SQLite then builds the
// log's index in its own memory from the log itself.
int ShmMap(sqlite3_file*, int, int, int, void volatile** region) {
  *region = nullptr;
  return SQLITE_READONLY_CANTINIT;
}
int ShmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void ShmBarrier(sqlite3_file*) {}
int ShmUnmap(sqlite3_file*, int) { return SQLITE_OK; }

// Version 2 adds the xShm methods, which SQLite needs to share a write-ahead log; xFetch and
// xUnfetch belong to version 3 and are not called.
const sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapper = reinterpret_cast<File*>(file);
  // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
  // open has succeeded.
  wrapper->base.pMethods = nullptr;
  wrapper->real = nullptr;
  const bool is_log = (flags & SQLITE_OPEN_WAL) != 0;
  if (is_log && name) {
    int exists = 0;
    if (g_default->xAccess(g_default, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) return SQLITE_IOERR_ACCESS;
    if (!exists) {
      wrapper->base.pMethods = &kMethods;
      if (out_flags) *out_flags = SQLITE_OPEN_READONLY;
      return SQLITE_OK;
    }
  }
  auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(g_default->szOsFile));
  if (!real) return SQLITE_NOMEM;
  // Zeroed so that pMethods is null if xOpen fails before setting it, which the check on failure
  // relies on.
  std::memset(real, 0, static_cast<std::size_t>(g_default->szOsFile));
  // The bits for the kind of file stay: READWRITE, CREATE and MAIN_DB (0x106) become READONLY and
  // MAIN_DB (0x101).
  const int read_only =
      (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_EXCLUSIVE)) |
      SQLITE_OPEN_READONLY;
  const int rc = g_default->xOpen(g_default, name, real, read_only, out_flags);
  if (rc != SQLITE_OK) {
    if (real->pMethods) real->pMethods->xClose(real);
    sqlite3_free(real);
    return rc;
  }
  wrapper->real = real;
  wrapper->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char*, int) { return SQLITE_READONLY; }

}  // namespace

const char* ReadOnlyVfsName() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    g_default = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer after registering. Copying the default keeps its
    // other methods, such as the one that resolves full paths.
    static sqlite3_vfs vfs = *g_default;
    vfs.zName = kName;
    // SQLite allocates this many bytes for each file it passes to Open, so it must cover the whole
    // wrapper.
    vfs.szOsFile = static_cast<int>(sizeof(File));
    vfs.pNext = nullptr;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    // The 0 leaves the default VFS as it is: SqliteStore opens for writing with a null VFS name
    // and must not get this one.
    sqlite3_vfs_register(&vfs, 0);
  });
  return kName;
}

}  // namespace store
