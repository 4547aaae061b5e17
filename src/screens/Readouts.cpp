/*
 * Builds a group readout as a frame with two texts and a picture, hands the GroupReadout pointers
 * to them and returns it with the frame still hidden.
 */
#include "screens/Readouts.h"

#include "game/GroupReadout.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GamePlayLayout.h"

namespace screens {
namespace {

namespace L = gameplay;
using engine::HostObject;
using engine::Sprite;
using engine::Vec2;

HostObject& Centred(HostObject& parent, const std::string& name, Vec2 at, Vec2 size) {
  HostObject& o = parent.CreateChild(name);
  o.SetAnchoredPosition(at);
  o.SetSize(size);
  return o;
}

engine::Text& Label(HostObject& parent, const std::string& name, Vec2 at, Vec2 size, float font, engine::Color colour) {
  engine::Text& text = Centred(parent, name, at, size).AddComponent<engine::Text>("", font, colour);
  text.set_bold(true);
  return text;
}

}  // namespace

game::GroupReadout& MakeReadout(HostObject& parent, const std::string& name, Vec2 at, Vec2 size, float points_font,
                                float waters_font) {
  HostObject& frame = Centred(parent, name, at, size);
  frame.AddComponent<engine::Image>(Sprite{L::kScoreFrame});
  auto& readout = frame.AddComponent<game::GroupReadout>();
  const float top = size.y / 2;
  const Vec2 face_at{0, top - size.x / 2};  // the digit or the picture, in a square at the top
  // What is left under the square runs from size.y / 2 - size.x down to -size.y / 2, and its
  // middle is -size.x / 2 whatever the height. For a 60 x 100 frame the square covers 50 to -10
  // around 20, and the waters are centred at -30.
  const Vec2 waters_at{0, -size.x / 2};     // the middle of the rest, under the square
  readout.points =
      &Label(frame, name + L::kPointsSuffix, face_at, {size.x, points_font * 2 + 4}, points_font, L::kScoreText);
  // The picture shares its centre with the points, so the two overlap when both are shown. At 0.94
  // of the width it leaves a margin of 3% on each side.
  readout.kind = &Centred(frame, name + L::kKindSuffix, face_at, Vec2{size.x, size.x} * 0.94f)
                      .AddComponent<engine::Image>(Sprite{L::kKindFaces});
  readout.waters =
      &Label(frame, name + L::kWatersSuffix, waters_at, {size.x, waters_font * 2 + 2}, waters_font, L::kWatersText);
  // The readout gets all three pictures, while the image above starts with the faces.
  readout.sprite_faces = Sprite{L::kKindFaces};
  readout.sprite_three = Sprite{L::kKindThree};
  readout.sprite_four = Sprite{L::kKindFour};
  frame.SetActive(false);
  return readout;
}

}  // namespace screens
