#pragma once

#include <string>
#include <vector>

#include "platform/render/DisplayList.h"

namespace render {

// Where a text element was drawn, for tests and tools: its rectangle on the
// screen (logical pixels, y up) and its lines.
struct DrawnText {
  std::string element;
  std::string text;
  std::vector<std::string> lines;
  float x0, y0, x1, y1;  // the drawn block's bounds on the screen
  bool fits;             // the lines fit inside the element's rectangle
};

// The placed texts of `list` that show at least in part inside their clip.
std::vector<DrawnText> DrawnTexts(const DisplayList& list);

}  // namespace render
