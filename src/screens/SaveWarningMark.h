#pragma once

#include "platform/engine/Math.h"

namespace engine {
class HostObject;
}

namespace screens {

// The mark of money that is not being saved (app::SaveWarning), on the top
// right corner of a money readout's bar of `bar_size`: the same on the menu
// and at the table.
void AddSaveWarning(engine::HostObject& bar, engine::Vec2 bar_size);

}  // namespace screens
