#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/HostObject.h"

namespace engine {
namespace {

// The range of a content offset along one axis: from the position that lines
// up the content's far edge with the viewport's to the one that lines up the
// near edges. Content smaller than the viewport stays at its near edge.
float ClampAxis(float offset, float viewport, float content, float content_pivot, float content_anchor) {
  // With the offset at `near`, the content's lower edge sits on the
  // viewport's lower edge.
  const float near = content_pivot * content - content_anchor * viewport;
  const float far = near - std::max(0.0f, content - viewport);
  return std::clamp(offset, far, near);
}

}  // namespace

void ScrollRect::OnDrag(Vec2 delta) {
  HostObject* c = content.get();
  if (!c) return;
  Affine2 inverse;
  if (!host().worldTransform().Invert(inverse)) return;
  const Vec2 local = inverse.ApplyVector(delta);
  Vec2 at = c->anchoredPosition();
  if (horizontal) at.x += local.x;
  if (vertical) at.y += local.y;
  c->SetAnchoredPosition(at);
  Clamp();
}

void ScrollRect::Clamp() {
  HostObject* c = content.get();
  if (!c) return;
  const Vec2 view = host().size();
  Vec2 at = c->anchoredPosition();
  if (horizontal) at.x = ClampAxis(at.x, view.x, c->size().x * c->localScale().x, c->pivot().x, c->anchor().x);
  if (vertical) at.y = ClampAxis(at.y, view.y, c->size().y * c->localScale().y, c->pivot().y, c->anchor().y);
  if (at != c->anchoredPosition()) c->SetAnchoredPosition(at);
}

}  // namespace engine
