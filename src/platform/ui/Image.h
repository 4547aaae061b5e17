#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

// An image element: its sprite stretched over the host's rectangle, tinted by
// the colour. Without a sprite it is a plain panel of the colour.
class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(Sprite sprite, Color color = {}) : Graphic(true), sprite_(std::move(sprite)) { set_color(color); }

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    Changed();
  }

 private:
  Sprite sprite_;
};

}  // namespace engine
