#pragma once

#include <map>
#include <memory>

#include "platform/engine/Callbacks.h"

namespace engine {

// The callback lists of the class-wide hooks (see Hook), kept by the engine:
// each list is made on first use and goes with the engine, so no handler
// outlives the engine it was added in.
class HookLists {
 public:
  // The list of the hook at `key`; one key always names lists of one type.
  template <class... Args>
  Callbacks<Args...>& Get(const void* key) {
    using List = Callbacks<Args...>;
    auto it = lists_.find(key);
    if (it == lists_.end())
      it = lists_.emplace(key, ListPtr(new List(), [](void* p) { delete static_cast<List*>(p); })).first;
    return *static_cast<List*>(it->second.get());
  }
  void Clear() { lists_.clear(); }

 private:
  using ListPtr = std::unique_ptr<void, void (*)(void*)>;
  std::map<const void*, ListPtr> lists_;
};

}  // namespace engine
