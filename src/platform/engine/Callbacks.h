#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

// A multicast callback list: handlers run in subscription order. A handler
// added with an owner is dropped as soon as the owner is destroyed, so a list
// that outlives its subscribers never calls into freed memory. Class-wide
// lists are Hooks, kept by the engine.
template <class... Args>
class Callbacks {
 public:
  using Id = std::uint64_t;
  using Fn = std::function<void(Args...)>;

  // A handler that touches no object.
  Id Add(Fn fn) { return AddEntry({}, false, std::move(fn)); }
  template <class T>
  Id Add(T* owner, Fn fn) {
    return AddEntry(owner ? owner->lifeToken() : std::weak_ptr<const void>{}, owner != nullptr, std::move(fn));
  }
  void Remove(Id id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  // Replaces every handler with this one.
  template <class T>
  Id Set(T* owner, Fn fn) {
    entries_.clear();
    return Add(owner, std::move(fn));
  }
  Id Set(Fn fn) {
    entries_.clear();
    return Add(std::move(fn));
  }
  void Clear() { entries_.clear(); }
  bool Contains(Id id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return true;
    return false;
  }

  // The handlers still alive, in order.
  std::size_t size() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += Alive(e) ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }
  std::vector<Id> ids() const {
    std::vector<Id> out;
    for (const Entry& e : entries_)
      if (Alive(e)) out.push_back(e.id);
    return out;
  }

  // Runs every live handler on a copy of the list, so handlers may add or
  // remove handlers; one removed during the call is not run.
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (!Alive(e) || !Contains(e.id)) continue;
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    std::weak_ptr<const void> owner;
    bool owned;
    Fn fn;
  };
  static bool Alive(const Entry& e) { return e.fn && (!e.owned || !e.owner.expired()); }
  Id AddEntry(std::weak_ptr<const void> owner, bool owned, Fn fn) {
    const Id id = ++next_id_;
    entries_.push_back({id, std::move(owner), owned, std::move(fn)});
    return id;
  }

  std::vector<Entry> entries_;
  Id next_id_ = 0;
};

}  // namespace engine
