#pragma once

#include "platform/engine/Math.h"

namespace engine {

// The screen every layout is made for, in logical pixels, landscape; a window
// of any other size shows it scaled, with bars.
inline constexpr Vec2 kLogicalScreenSize{1280, 720};

}  // namespace engine
