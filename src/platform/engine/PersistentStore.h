#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SqliteStore.h"
#include "platform/engine/Store.h"

namespace engine {

// The store file as the game uses it: whatever happens to the file, no value
// the game sets is lost while the program runs, and nothing throws.
//
// While the file takes writes, every call goes straight to it. When it
// cannot (a full disk, an I/O error, a read-only file, no file at all), the
// values it could not keep stay here, the game goes on with them, the log
// says once that nothing is being saved, and each later write tries the file
// again: the first that succeeds saves everything held (and the log says
// so). An amount added while the file was away is added to what the file
// holds then, so that another copy's sums made in the meantime are kept.
// Reads that fail go on with the last value known.
class PersistentStore final : public IntStore {
 public:
  // Opens the file for writing; throws SqliteStore::OpenError. Called again
  // at each write while there is no file.
  using Opener = std::function<std::unique_ptr<SqliteStore>()>;

  // `file` may be null: then `known` (the values read from the file some
  // other way, or nothing) stands in until `open` gives a file.
  PersistentStore(std::unique_ptr<SqliteStore> file, Opener open, std::map<std::string, int> known = {});
  ~PersistentStore() override;
  PersistentStore(const PersistentStore&) = delete;
  PersistentStore& operator=(const PersistentStore&) = delete;

  int GetInt(const std::string& key, int default_value) const override;
  void SetInt(const std::string& key, int value) override;
  int AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) override;
  bool HasKey(const std::string& key) const override;
  std::map<std::string, int> All() const override;
  void AttachLog(StoreLog log) override;

  // True while there is a file that took the last write (or nothing has
  // been written yet) and nothing is held back.
  bool saving() const { return !failing_; }
  // Marks the store as not saving from the start, `why` having been said
  // already: no second line when the first write fails.
  void StartNotSaving() { failing_ = true; }

 private:
  // A change the file has not taken yet, one per key: the key's value in
  // `known_` is set outright, or the `delta` is added as AddInt adds.
  struct Unsaved {
    bool add = false;
    std::int64_t delta = 0;
    int default_value = 0;
    int lowest = 0;
    int highest = 0;
  };

  // Gives the file everything held; true when nothing is held any more.
  bool Save();
  void Failed(const std::string& why);
  void Note(const std::string& line) const;
  // The key's value from the file, or the last one known (or nothing).
  std::optional<int> Read(const std::string& key) const;

  std::unique_ptr<SqliteStore> file_;
  Opener open_;
  mutable std::map<std::string, int> known_;
  std::map<std::string, Unsaved> unsaved_;
  bool failing_ = false;
  mutable bool read_failing_ = false;
  StoreLog log_;
};

}  // namespace engine
