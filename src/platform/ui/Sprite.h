#pragma once

#include <string>

namespace engine {

// A picture, by name. The backend draws each name (cards are
// `card_<value>_<SUIT>`, the card back `card_back`); an empty name is no
// picture.
struct Sprite {
  std::string name;

  bool empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
