#pragma once

#include "platform/engine/Callbacks.h"
#include "platform/engine/Engine.h"

namespace engine {

// A class-wide callback list that belongs to the running engine. Declared as
// a static member (`static inline engine::Hook<int> onScored;`), it is used
// like the list itself (`onScored.Set(...)`, `onScored.Invoke(points)`), but
// it only names the list: the handlers live in the engine and are dropped
// with it. A handler added in one engine
// never runs in the next, and no test has to empty the lists by hand. Using
// a hook while no engine runs is an error (Engine::Current throws).
template <class... Args>
class Hook {
 public:
  using List = Callbacks<Args...>;
  using Id = typename List::Id;
  using Fn = typename List::Fn;

  constexpr Hook() = default;
  // The hook's address is its name in the engine.
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;

  List& list() const { return Engine::Current().hooks().Get<Args...>(this); }

  Id Add(Fn fn) const { return list().Add(std::move(fn)); }
  template <class T>
  Id Add(T* owner, Fn fn) const {
    return list().Add(owner, std::move(fn));
  }
  Id Set(Fn fn) const { return list().Set(std::move(fn)); }
  template <class T>
  Id Set(T* owner, Fn fn) const {
    return list().Set(owner, std::move(fn));
  }
  void Remove(Id id) const { list().Remove(id); }
  void Clear() const { list().Clear(); }
  bool Contains(Id id) const { return list().Contains(id); }
  std::size_t size() const { return list().size(); }
  bool empty() const { return list().empty(); }
  std::vector<Id> ids() const { return list().ids(); }
  void Invoke(Args... args) const { list().Invoke(args...); }
};

}  // namespace engine
