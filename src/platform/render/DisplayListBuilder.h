#pragma once

#include "platform/render/DisplayList.h"

namespace engine {
class Engine;
}

namespace render {

// The frame's display list: the engine's active elements in drawing order
// (the screen, then the persistent objects on top), each image and each
// text with something to show. The content of a scroll view is clipped to
// the view's rectangle. A wholly clear image is listed, not shown, so that
// its picture is ready when it fades in; texts are listed unplaced.
DisplayList BuildDisplayList(engine::Engine& engine);

}  // namespace render
