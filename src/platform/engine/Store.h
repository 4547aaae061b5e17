#pragma once

#include <map>
#include <string>

namespace engine {

// The platform's persistent key-value store of integers.
class IntStore {
 public:
  virtual ~IntStore() = default;
  virtual int GetInt(const std::string& key, int default_value) const = 0;
  // Durable before it returns; throws std::runtime_error when the value
  // could not be kept (a full disk, a failing device).
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Every key with its value, in key order.
  virtual std::map<std::string, int> All() const = 0;
};

// A store held in memory only, for tests and tools.
class MemoryStore final : public IntStore {
 public:
  int GetInt(const std::string& key, int default_value) const override {
    auto it = values_.find(key);
    return it == values_.end() ? default_value : it->second;
  }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::map<std::string, int> All() const override { return values_; }

 private:
  std::map<std::string, int> values_;
};

}  // namespace engine
