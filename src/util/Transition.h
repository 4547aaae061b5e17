#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "util/AnimationConstants.h"

namespace engine {
class CanvasGroup;
class HostObject;
}  // namespace engine

namespace util {

// How an element comes and goes: each time it is shown it fades in while it
// scales up from the style's start, and each time it is hidden it lingers on
// the screen, fading and scaling away (hidden all the same: it takes no taps
// and the game sees it gone). The motions "appear" and "disappear".
class Transition final : public engine::Component {
 public:
  // Gives `host` a transition of `style` (and the canvas group it fades),
  // scaling `scaled` (a part of it, the host itself when null).
  static Transition& Attach(engine::HostObject& host, const anim::Appearance& style,
                            engine::HostObject* scaled = nullptr);

  anim::Appearance style = anim::kPanel;
  engine::WeakRef<engine::HostObject> scaled;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::CanvasGroup* group() const;
  void Show(float alpha, float scale, bool lingering) const;
};

}  // namespace util
