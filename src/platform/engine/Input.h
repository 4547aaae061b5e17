#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 position;  // logical screen pixels, y up
};

// Input as the game sees it in one frame. The backend fills it at the start
// of every frame.
struct Input {
  // The back key (Escape, or the Android back button) is down now. True in
  // every frame while it stays down.
  bool back_held = false;
  // Pointer events of this frame, in order.
  std::vector<PointerEvent> pointer_events;
};

}  // namespace engine
