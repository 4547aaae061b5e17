/*
 * Shows a group's worth as either a digit or a picture, switching off the one that does not apply.
 */
#include "game/GroupReadout.h"

#include <string>

#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using rules::CardScoreType;

void GroupReadout::Show(const rules::GroupScore& score, bool complete) {
  host().SetActive(true);
  const CardScoreType type = score.cardScoreType;
  // Relies on the enum's order: point types come first, and their numeric value is the digit
  // shown. A type past NUM_9 other than ONG3 or SAM gets sprite_four.
  const bool is_points = type <= CardScoreType::NUM_9;
  if (points) {
    points->host().SetActive(is_points);
    if (is_points) points->set_text(std::to_string(static_cast<int>(type)));
  }
  if (kind) {
    kind->host().SetActive(!is_points);
    if (!is_points)
      kind->set_sprite(type == CardScoreType::ONG3 ? sprite_faces : type == CardScoreType::SAM ? sprite_three : sprite_four);
  }
  if (waters) {
    waters->host().SetActive(complete);
    waters->set_text("\u00d7" + std::to_string(score.waters));
  }
}

void GroupReadout::Hide() { host().SetActive(false); }

}  // namespace game
