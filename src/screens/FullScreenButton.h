#pragma once

#include "platform/engine/Math.h"

namespace engine {
class HostObject;
}

namespace screens {

// The round button "button_full_screen" on `screen` (anchored at `anchor`,
// its centre `at` from it, `size` across), shown only where the platform
// offers full screen (app::FullScreenOffer, on `screen`). Made before the
// screen's panels, which cover it while they are up.
engine::HostObject& AddFullScreenButton(engine::HostObject& screen, engine::Vec2 anchor, engine::Vec2 at,
                                        engine::Vec2 size);

}  // namespace screens
