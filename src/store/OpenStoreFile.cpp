#include "store/OpenStoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "platform/engine/Files.h"
#include "store/PersistentStore.h"
#include "store/ValuesCopy.h"

namespace store {

namespace {
namespace fs = std::filesystem;

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};

// Copies of the game that start at once open the store one after the other:
// otherwise one could move aside the fresh store the other has just made in
// place of a damaged one. The lock is on the folder itself, so no lock file is
// left behind, and it ends with the opening. A copy that holds it past
// `patience` (stopped in a debugger) is not waited for: SQLite's own locks
// still guard the data, only that rare race is left open.
class FolderLock {
 public:
  FolderLock(const std::string& folder, std::chrono::milliseconds patience)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;  // a folder we cannot read will fail to open anyway
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= give_up) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Makes the files created and renamed in the folder survive a power cut.
  void Sync() const {
    if (fd_ >= 0) ::fsync(fd_);
  }

 private:
  int fd_;
};

bool Taken(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  for (const char* suffix : kCompanions)
    if (fs::exists(path + suffix, ec)) return true;
  return false;
}

// Renames the store and its companions to a free name carrying the time;
// returns the new name of the store. Throws when a rename fails.
std::string MoveAside(const std::string& path) {
  const std::string base = path + ".broken-" + engine::files::UtcStamp();
  std::string aside = base;
  for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);
  // The companions go first: a write-ahead log left beside the fresh file
  // would be replayed into it.
  for (const char* suffix : kCompanions) {
    std::error_code ec;
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix);
  }
  fs::rename(path, aside);
  return aside;
}

bool SystemSaysWritable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// The values in the file, read without writing a byte; nothing when it
// cannot be read.
std::optional<std::map<std::string, int>> ReadWithoutWriting(
    const std::string& path, std::chrono::milliseconds busy_timeout, std::vector<std::string>& log_lines,
    SqliteStore::Access access = SqliteStore::Access::ReadOnly) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  try {
    SqliteStore file(path, busy_timeout, access);
    file.AttachLog([&log_lines](std::string_view line) { log_lines.emplace_back(line); });
    return file.All();
  } catch (const std::exception&) {
    return std::nullopt;  // the reason it could not be opened says enough
  }
}

// A store that is not saving to start with; `line` says why, and what the
// game goes on with.
OpenedStore NotSaving(OpenedStore opened, PersistentStore::Opener open, std::map<std::string, int> values,
                      const std::string& line, std::string copy) {
  opened.log_lines.push_back(line);
  auto store = std::make_unique<PersistentStore>(nullptr, std::move(open), std::move(values), std::move(copy));
  store->StartNotSaving();
  opened.store = std::move(store);
  return opened;
}

}  // namespace

OpenedStore OpenStoreFile(const std::string& path, const StoreFileOptions& options) {
  OpenedStore opened;
  const std::string parent = fs::path(path).parent_path().string();
  const std::string folder = parent.empty() ? "." : parent;
  const auto writable = options.writable ? options.writable : SystemSaysWritable;
  const auto busy_timeout = options.busy_timeout;
  const std::string copy = values_copy::PathFor(path);
  PersistentStore::Opener open = [path, folder, writable, busy_timeout] {
    if (!writable(path) && fs::exists(path)) throw SqliteStore::OpenError("'" + path + "' is read-only", false);
    if (!writable(folder)) throw SqliteStore::OpenError("the folder of '" + path + "' is read-only", false);
    return std::make_unique<SqliteStore>(path, busy_timeout);
  };
  const auto in_memory = [&](const std::string& why) {
    return NotSaving(std::move(opened), open, {},
                     "Store: " + why + "; this run keeps its values in memory only and saves them when it can", copy);
  };
  try {
    if (!parent.empty()) engine::files::MakeDirectories(parent);
  } catch (const std::exception& e) {
    return in_memory(e.what());
  }
  FolderLock lock(folder, busy_timeout);
  std::error_code ec;
  if (fs::is_regular_file(path, ec) && (!writable(path) || !writable(folder))) {
    // Made read-only on purpose, or on a read-only medium: shown, never
    // touched, and never replaced.
    std::optional<std::map<std::string, int>> values = ReadWithoutWriting(path, busy_timeout, opened.log_lines);
    return NotSaving(std::move(opened), open, values.value_or(std::map<std::string, int>{}),
                     "Store: '" + path + "' is read-only; the game " +
                         (values ? "shows what it holds" : "starts from the defaults") + " and saves nothing",
                     copy);
  }
  try {
    opened.store = std::make_unique<PersistentStore>(std::make_unique<SqliteStore>(path, busy_timeout), open,
                                                     std::map<std::string, int>{}, copy);
  } catch (const SqliteStore::OpenError& e) {
    if (e.newer()) {
      // Never moved aside, never written, not even by a later save: the
      // player's money stays where the later version keeps it.
      std::optional<std::map<std::string, int>> values = ReadWithoutWriting(path, busy_timeout, opened.log_lines);
      return NotSaving(std::move(opened), nullptr, values.value_or(std::map<std::string, int>{}),
                       "Store: " + std::string(e.what()) + "; this version " +
                           (values ? "shows what it holds" : "starts from the defaults") +
                           ", plays, and writes nothing to it",
                       "");
    }
    if (!e.file_at_fault() || !fs::is_regular_file(path, ec)) {
      std::optional<std::map<std::string, int>> values = ReadWithoutWriting(path, busy_timeout, opened.log_lines);
      if (!values) return in_memory(e.what());
      return NotSaving(std::move(opened), open, std::move(*values),
                       "Store: " + std::string(e.what()) +
                           "; the game goes on with the values read from it, in memory, and saves them when it can",
                       copy);
    }
    // Damage costs the record of games, never the money: the values are
    // salvaged from the pages that can still be read, else taken from their
    // copy, and kept in the fresh file.
    std::optional<std::map<std::string, int>> values =
        ReadWithoutWriting(path, busy_timeout, opened.log_lines, SqliteStore::Access::ReadValuesOnly);
    const char* kept = "salvaged from the pages that could be read";
    if (!values) {
      values = values_copy::Read(copy);
      kept = "from their copy, their own page being lost";
    }
    try {
      const std::string aside = MoveAside(path);
      auto file = std::make_unique<SqliteStore>(path, busy_timeout);
      if (values) {
        std::vector<SqliteStore::Change> changes;
        for (const auto& [key, value] : *values) changes.push_back({.key = key, .amount = value});
        file->Apply(changes);
      }
      opened.log_lines.push_back(
          "Store: " + std::string(e.what()) + "; moved it aside to '" + aside + "' and " +
          (values ? "kept its values (" + std::string(kept) + ") in a fresh store (its record of games starts anew)"
                  : std::string("started with defaults")));
      opened.store = std::make_unique<PersistentStore>(std::move(file), open, std::map<std::string, int>{}, copy);
    } catch (const std::exception& again) {
      if (values)
        return NotSaving(std::move(opened), open, std::move(*values),
                         "Store: " + std::string(again.what()) +
                             "; the game goes on with the values read from it, in memory, and saves them when it can",
                         copy);
      return in_memory(again.what());
    }
  }
  lock.Sync();
  return opened;
}

}  // namespace store
