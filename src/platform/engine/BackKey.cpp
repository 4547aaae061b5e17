/*
 * Keeps the back-key handlers in one list, owned by BackKey and held weakly by each subscription,
 * which erases its own entry by id. Poll turns the held state into single presses, and Press
 * offers each one down the sorted handlers until one returns true.
 */
#include "platform/engine/BackKey.h"

#include <algorithm>

#include "platform/engine/Api.h"

namespace engine {

struct BackSubscription::Registry {
  struct Entry {
    std::uint64_t id;
    BackLayer layer;
    std::function<bool()> handler;
  };
  std::vector<Entry> entries;
  // Incremented before use, so ids start at 1 and a default subscription's 0 matches no entry.
  std::uint64_t next_id = 0;

  bool Contains(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  }
};

BackSubscription::BackSubscription(BackSubscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
  other.registry_.reset();
}

BackSubscription& BackSubscription::operator=(BackSubscription&& other) noexcept {
  if (this != &other) {
    // Without this, the handler held so far would stay listed with no subscription left to remove
    // it.
    Reset();
    registry_ = std::move(other.registry_);
    id_ = other.id_;
    other.registry_.reset();
  }
  return *this;
}

void BackSubscription::Reset() {
  // The lock fails once BackKey is gone or after an earlier Reset, leaving nothing to erase.
  if (auto registry = registry_.lock())
    std::erase_if(registry->entries, [this](const Registry::Entry& e) { return e.id == id_; });
  registry_.reset();
}

bool BackSubscription::active() const {
  auto registry = registry_.lock();
  return registry && registry->Contains(id_);
}

BackKey::BackKey(Engine& /*engine*/) : registry_(std::make_shared<BackSubscription::Registry>()) {}

BackKey::~BackKey() = default;

BackKey& BackKey::Instance() { return Engine::Current().Service<BackKey>(); }

BackSubscription BackKey::Add(BackLayer layer, std::function<bool()> handler) {
  const std::uint64_t id = ++registry_->next_id;
  registry_->entries.push_back({id, layer, std::move(handler)});
  return BackSubscription(registry_, id);
}

void BackKey::Poll(bool held) {
  // Held states 0, 1, 1, 0, 1 give presses at the second and fifth polls.
  const bool pressed = held && !held_;
  held_ = held;
  if (pressed) Press();
}

bool BackKey::Press() {
  if (!BackKeyPlatform()) return false;
  // A handler may open or close layers (the menu's question, a closed ad): it
  // is offered on a copy, and one unregistered meanwhile is passed over.
  std::vector<BackSubscription::Registry::Entry> order = registry_->entries;
  // Panel id 2, Dialog id 3 and Panel id 5 are offered as 3, 5, 2.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.layer != b.layer ? a.layer > b.layer : a.id > b.id;
  });
  for (const auto& entry : order)
    if (registry_->Contains(entry.id) && entry.handler()) return true;
  return false;
}

}  // namespace engine
