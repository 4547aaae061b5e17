#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Where a store writes what it met on the way (a value it had to correct, a
// write it could not keep): the engine's log, once the engine runs.
using StoreLog = std::function<void(std::string_view line)>;

// The platform's persistent key-value store of integers.
class IntStore {
 public:
  virtual ~IntStore() = default;
  virtual int GetInt(const std::string& key, int default_value) const = 0;
  // Durable before it returns; throws std::runtime_error when the value
  // could not be kept (a full disk, a failing device).
  virtual void SetInt(const std::string& key, int value) = 0;
  // Adds `delta` to the value under `key` (`default_value` when absent) in
  // one step that no other copy of the program can come between, so that
  // two copies adding at once keep both sums. A value below `lowest` counts
  // as `lowest`; the sum is kept within `lowest`..`highest`. Returns the new
  // value. Durable and throwing as SetInt.
  virtual int AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Every key with its value, in key order.
  virtual std::map<std::string, int> All() const = 0;
  // Gives the store a log; a store without one keeps its remarks to itself.
  virtual void AttachLog(StoreLog /*log*/) {}
  // False while what is set is not being kept (a store that cannot write
  // its file): the player is told.
  virtual bool saving() const { return true; }
};

// The sum AddInt keeps: `value` (raised to `lowest`) plus `delta`, within
// `lowest`..`highest`.
inline int BoundedSum(std::int64_t value, std::int64_t delta, int lowest, int highest) {
  // Both parts are limited first, so that the sum itself cannot overflow.
  constexpr std::int64_t kSpan = std::int64_t{1} << 33;
  const std::int64_t sum = std::clamp<std::int64_t>(value, lowest, highest) + std::clamp(delta, -kSpan, kSpan);
  return static_cast<int>(std::clamp<std::int64_t>(sum, lowest, highest));
}

// A store held in memory only, for tests and tools.
class MemoryStore final : public IntStore {
 public:
  int GetInt(const std::string& key, int default_value) const override {
    auto it = values_.find(key);
    return it == values_.end() ? default_value : it->second;
  }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  int AddInt(const std::string& key, std::int64_t delta, int default_value, int lowest, int highest) override {
    return values_[key] = BoundedSum(GetInt(key, default_value), delta, lowest, highest);
  }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::map<std::string, int> All() const override { return values_; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace engine
