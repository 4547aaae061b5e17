/*
 * Setting a colour stores it and marks the current engine, if any, as changed.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/HostObject.h"
#include "platform/engine/Engine.h"

namespace engine {

void Graphic::set_color(Color color) {
  color_ = color;
  Changed();
}

void Graphic::Changed() {
  if (Engine::HasCurrent()) Engine::Current().MarkChanged();
}

}  // namespace engine
