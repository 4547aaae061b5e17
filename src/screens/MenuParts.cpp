/*
 * Builds the menu's elements in layers: one helper creates a child and sets its anchor, offset and
 * size, the image and text makers add a component to it, and the icon button, modal and frame are
 * composed of those. Each returns a reference, so callers can set more or hang children on it. The
 * fill helpers reshape an element that is already placed, so they come after its maker.
 */
#include "screens/MenuParts.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screens::menu_parts {

namespace L = menu_layout;
using engine::HostObject;
using engine::Vec2;

HostObject& Place(HostObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  HostObject& o = parent.CreateChild(name);
  o.SetAnchor(anchor);
  o.SetAnchoredPosition(at);
  o.SetSize(size);
  return o;
}

// A stretched width of 0 adds nothing to the parent's, while the height is kept: a 1280x420 frame
// becomes as wide as its parent and stays 420 high.
HostObject& FillWidth(HostObject& o) {
  o.SetStretch(true, false);
  o.SetSize({0, o.size().y});
  return o;
}

HostObject& FillScreen(HostObject& o) {
  o.SetStretch(true, true);
  o.SetSize({});
  return o;
}

HostObject& MakeImage(HostObject& parent, const std::string& name, const char* sprite, Vec2 anchor, Vec2 at, Vec2 size,
                      engine::Color color) {
  HostObject& o = Place(parent, name, anchor, at, size);
  o.AddComponent<engine::Image>(engine::Sprite{sprite ? sprite : ""}, color);
  return o;
}

engine::Text& MakeText(HostObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 at,
                       Vec2 size, float font, engine::Color color) {
  return Place(parent, name, anchor, at, size).AddComponent<engine::Text>(text, font, color);
}

HostObject& MakeIconButton(HostObject& parent, const L::IconButton& icon) {
  HostObject& button = MakeImage(parent, icon.name, icon.sprite, icon.anchor, icon.at, icon.size);
  // The label hangs from the button's bottom edge, its centre 24 below (half of 40, plus a gap of
  // 4). The 80 extra gives the 230-wide play button a 310-wide label.
  engine::Text& label =
      MakeText(button, std::string(icon.name) + L::kLabelSuffix, icon.label, {0.5f, 0}, {0, -L::kLabelHeight / 2 - 4},
               {icon.size.x + 80, L::kLabelHeight}, L::kLabelFont, L::kLabelColor);
  label.set_bold(true);
  return button;
}

HostObject& MakeModal(HostObject& parent, const char* name) {
  HostObject& modal = FillScreen(MakeImage(parent, name, L::kDimSprite, {0.5f, 0.5f}, {}, L::kScreenSize, L::kDim));
  modal.SetActive(false);
  return modal;
}

HostObject& MakeFrame(HostObject& modal, const char* name, Vec2 size, const char* title_name, const char* title,
                      Vec2 title_at, Vec2 title_size) {
  HostObject& frame = MakeImage(modal, name, L::kPanelSprite, {0.5f, 0.5f}, {}, size);
  // The title is a child of this strip and has its size, so moving the strip moves both.
  HostObject& header =
      MakeImage(frame, std::string(title_name) + "_strip", L::kHeaderSprite, {0.5f, 1}, title_at, title_size);
  MakeText(header, title_name, title, {0.5f, 0.5f}, {}, title_size, L::kTitleFont, L::kHeaderTextColor).set_bold(true);
  return frame;
}

}  // namespace screens::menu_parts
