#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

// The layers of the screen that the back key can reach, bottom up. A phone's
// back key acts on what is in front: a dialog before an ad on screen, an ad
// before an open panel, a panel before the screen itself.
enum class BackLayer { Screen, Panel, Ad, Dialog };

class BackKey;

// A back handler's registration. It unregisters itself when it is reset or
// destroyed, so an owner that keeps it as a member is never called once it is
// gone; it outlives the engine's registry harmlessly.
class [[nodiscard]] BackSubscription {
 public:
  BackSubscription() = default;
  ~BackSubscription() { Reset(); }
  BackSubscription(BackSubscription&& other) noexcept;
  BackSubscription& operator=(BackSubscription&& other) noexcept;
  BackSubscription(const BackSubscription&) = delete;
  BackSubscription& operator=(const BackSubscription&) = delete;

  void Reset();
  bool active() const;

 private:
  friend class BackKey;
  struct Registry;
  BackSubscription(std::weak_ptr<Registry> registry, std::uint64_t id) : registry_(std::move(registry)), id_(id) {}

  std::weak_ptr<Registry> registry_;
  std::uint64_t id_ = 0;
};

// The back key (Escape, the Android back button), delivered once per press to
// the topmost layer that takes it. Within a layer the handler registered last
// is in front. A handler answers whether it acted; one that did not (a panel
// already on its way out) lets the press go on to the layers below it.
//
// A press is the frame in which the key goes down: a key held over many
// frames acts once, and the next press needs the key let go first.
class BackKey final : public EngineService {
 public:
  explicit BackKey(Engine& engine);
  ~BackKey() override;

  // The back key of the running engine.
  static BackKey& Instance();

  BackSubscription Add(BackLayer layer, std::function<bool()> handler);

  // The key's state this frame, from the frame's input; a press is handed on.
  void Poll(bool held);
  // Offers a press to the handlers, topmost first; false when none acted or
  // the platform has no back key.
  bool Press();

 private:
  std::shared_ptr<BackSubscription::Registry> registry_;
  bool held_ = false;
};

}  // namespace engine
