#pragma once

#include <string>

namespace engine {

// A picture, by name. The backend draws each name as the picture provider
// the program hands it paints it (render/PictureProvider.h); an empty name
// is no picture.
struct Sprite {
  std::string name;

  bool empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
