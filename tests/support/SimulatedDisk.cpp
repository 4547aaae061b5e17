/*
 * Slips a layer between SQLite and its usual default file system, to make chosen calls fail. Open
 * has the real file system open each file and hands SQLite a File whose method table is kMethods;
 * those methods forward to the real file, some after a look at g_faults. The flags are
 * process-wide and read at each call, so SetFull and SetUnreadable also act on connections that
 * are already open. The constructor makes the layer SQLite's default, and the destructor clears
 * the flags and gives that place back.
 */
#include "support/SimulatedDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

struct Faults {
  bool active = false;
  bool full = false;
  bool unreadable = false;
};
Faults g_faults;
sqlite3_vfs* g_real = nullptr;

// SQLite sees just a pointer to the base, and Wrapper casts it back, so base has to stay the first
// member.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  int regions;  // shared-memory regions mapped so far
};

File* Wrapper(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Wrapper(file)->real; }
const sqlite3_io_methods* RealMethods(sqlite3_file* file) { return Real(file)->pMethods; }

// The real file was allocated in Open, so it is freed here even when its close fails; the
// wrapper's own memory belongs to SQLite.
int Close(sqlite3_file* file) {
  const int rc = RealMethods(file)->xClose(Real(file));
  sqlite3_free(Real(file));
  return rc;
}
int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
  if (g_faults.unreadable) return SQLITE_IOERR_READ;
  return RealMethods(file)->xRead(Real(file), buffer, size, offset);
}
int Write(sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
  if (g_faults.full) return SQLITE_FULL;
  return RealMethods(file)->xWrite(Real(file), buffer, size, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealMethods(file)->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return RealMethods(file)->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file)->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return RealMethods(file)->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return RealMethods(file)->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) { return RealMethods(file)->xCheckReservedLock(Real(file), out); }
int FileControl(sqlite3_file* file, int op, void* arg) { return RealMethods(file)->xFileControl(Real(file), op, arg); }
int SectorSize(sqlite3_file* file) { return RealMethods(file)->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file)->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  File* wrapper = Wrapper(file);
  // Regions count from 0. With two mapped, regions is 2, so on a full disk regions 0 and 1 still
  // map while region 2 is refused.
  if (g_faults.full && region >= wrapper->regions) {
    *out = nullptr;
    return SQLITE_IOERR_SHMSIZE;
  }
  const int rc = RealMethods(file)->xShmMap(Real(file), region, size, extend, out);
  if (rc == SQLITE_OK && region >= wrapper->regions) wrapper->regions = region + 1;
  return rc;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  if (g_faults.unreadable) return SQLITE_IOERR_SHMLOCK;
  return RealMethods(file)->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { RealMethods(file)->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int delete_flag) {
  // After an unmap the connection holds no region, so on a full disk even region 0 is refused
  // again.
  Wrapper(file)->regions = 0;
  return RealMethods(file)->xShmUnmap(Real(file), delete_flag);
}

// Version 2 of the table ends with the shared-memory methods, so SQLite does not look at xFetch
// and xUnfetch.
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
  File* wrapper = Wrapper(file);
  // SQLite closes a file whose open failed if its method table is set, so this stays null until
  // the real open has succeeded.
  wrapper->base.pMethods = nullptr;
  wrapper->regions = 0;
  wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
  if (!wrapper->real) return SQLITE_NOMEM;
  // Zeroed so that, after a failed open, a null pMethods reliably means there is nothing to close.
  std::memset(wrapper->real, 0, static_cast<std::size_t>(g_real->szOsFile));
  const int rc = g_real->xOpen(g_real, name, wrapper->real, flags, out_flags);
  if (rc != SQLITE_OK) {
    if (wrapper->real->pMethods) wrapper->real->pMethods->xClose(wrapper->real);
    sqlite3_free(wrapper->real);
    return rc;
  }
  wrapper->base.pMethods = &kMethods;
  return SQLITE_OK;
}

// Lives as long as the process: a connection opened through it may outlive
// the SimulatedDisk that made it the default, and then simply meets no fault.
sqlite3_vfs g_vfs;

}  // namespace

SimulatedDisk::SimulatedDisk() {
  if (g_faults.active) throw std::logic_error("one SimulatedDisk at a time");
  if (!g_real) {
    g_real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real file system's other functions, such as delete and access; just the
    // opening of files is redirected.
    g_vfs = *g_real;
    g_vfs.zName = "fivecard-simulated-disk";
    // SQLite allocates this many bytes per file before it calls Open, enough for the wrapper; the
    // real file gets its own block there.
    g_vfs.szOsFile = static_cast<int>(sizeof(File));
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = Open;
  }
  sqlite3_vfs_register(&g_vfs, 1);
  g_faults = Faults{true, false, false};
}

SimulatedDisk::~SimulatedDisk() {
  g_faults = Faults{};
  sqlite3_vfs_register(g_real, 1);
}

void SimulatedDisk::SetFull(bool full) { g_faults.full = full; }
void SimulatedDisk::SetUnreadable(bool unreadable) { g_faults.unreadable = unreadable; }

}  // namespace testing_support
