#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {
class HostObject;
}
namespace game {
class GroupReadout;
}

namespace screens {

// A group's readout, centred at `at` in `parent`: the points over the
// waters, or a picture for the kinds that are not points. Hidden until
// there is a group to read. A line of the font is about twice its size
// high, so each text's element reaches beyond the part of the frame it is
// centred on.
game::GroupReadout& MakeReadout(engine::HostObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                float points_font, float waters_font);

}  // namespace screens
