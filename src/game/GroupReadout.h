#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"
#include "rules/GroupScore.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// What a group of cards is worth, at a glance, beside the group: its points
// as a big digit, or a picture for face cards only and for three or four of a
// kind, and under it the waters it wins ("×1" to "×10"). Its host is shown
// only while there is a group to read.
class GroupReadout final : public engine::Component {
 public:
  // Wired with the screen.
  engine::Text* points = nullptr;
  engine::Image* kind = nullptr;
  engine::Text* waters = nullptr;
  engine::Sprite sprite_faces;  // ONG3
  engine::Sprite sprite_three;  // SAM
  engine::Sprite sprite_four;   // KARE

  // A group still being made (one card up of two) shows its points but not
  // yet its waters, which the last card decides.
  void Show(const rules::GroupScore& score, bool complete = true);
  void Hide();
};

}  // namespace game
