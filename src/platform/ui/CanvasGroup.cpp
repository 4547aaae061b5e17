/*
 * Both setters report a change to the current engine only when the value differs; without an
 * engine they just store it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Engine.h"

namespace engine {

void CanvasGroup::set_alpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  if (Engine::HasCurrent()) Engine::Current().MarkChanged();
}

void CanvasGroup::set_lingering(bool lingering) {
  if (lingering == lingering_) return;
  lingering_ = lingering;
  if (Engine::HasCurrent()) Engine::Current().MarkChanged();
}

}  // namespace engine
