#include "util/Transition.h"

#include <algorithm>

#include "platform/engine/HostObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "util/Motion.h"

namespace util {
namespace {

// Hidden because its screen (or the engine) is going: nothing to show.
bool Dying(const engine::HostObject& host) {
  for (const engine::HostObject* o = &host; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

}  // namespace

Transition& Transition::Attach(engine::HostObject& host, const anim::Appearance& style, engine::HostObject* scaled) {
  if (!host.GetComponent<engine::CanvasGroup>()) host.AddComponent<engine::CanvasGroup>();
  auto& transition = host.AddComponent<Transition>();
  transition.style = style;
  transition.scaled = scaled ? scaled : &host;
  return transition;
}

engine::CanvasGroup* Transition::group() const { return host().GetComponent<engine::CanvasGroup>(); }

void Transition::Show(float alpha, float scale, bool lingering) const {
  if (engine::CanvasGroup* g = group()) {
    g->set_alpha(alpha);
    g->set_lingering(lingering);
  }
  if (engine::HostObject* s = scaled.get()) s->SetLocalScale({scale, scale, s->localScale().z});
}

void Transition::OnEnable() {
  Motion& motion = Motion::Get();
  motion.Finish(host());
  const anim::Appearance s = style;
  motion.Play(host(), "appear", {s.in_seconds}, engine::BindWeak(this, [this, s](float p) {
                // Opaque halfway, so that most of its growth is seen whole.
                Show(std::min(1.0f, 2 * p), Lerp(s.in_scale, 1, tween::Evaluate(s.in_ease, p)), false);
              }));
}

void Transition::OnDisable() {
  if (Dying(host())) return;
  Motion& motion = Motion::Get();
  motion.Finish(host());
  const anim::Appearance s = style;
  // At its end the element is simply hidden, ready to come back whole.
  motion.Play(host(), "disappear", {s.out_seconds}, engine::BindWeak(this, [this, s](float p) {
                if (p >= 1) Show(1, 1, false);
                else Show(1 - p, Lerp(1, s.out_scale, tween::Evaluate(s.out_ease, p)), true);
              }));
}

}  // namespace util
