#pragma once

#include <string>
#include <utility>

#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "screens/MenuLayout.h"

namespace engine {
class Text;
}

// The pieces the "Menu" screen and its panels are built of: elements placed
// by anchor, images, texts, round buttons, the modal layer and a panel's
// frame.
namespace screens::menu_parts {

engine::HostObject& Place(engine::HostObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                          engine::Vec2 size);
engine::HostObject& MakeImage(engine::HostObject& parent, const std::string& name, const char* sprite,
                              engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size, engine::Color color = {});
engine::Text& MakeText(engine::HostObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size, float font, engine::Color color);

// `o` as wide (and as tall) as its parent, whatever the screen's shape: a
// layer over the whole screen, a row from edge to edge.
engine::HostObject& FillWidth(engine::HostObject& o);
engine::HostObject& FillScreen(engine::HostObject& o);

// A tap target whose taps go to `owner`'s handler while the owner lives.
template <class Owner, class Handler>
void OnTap(engine::HostObject& button, Owner& owner, Handler handler) {
  button.AddComponent<engine::Button>().onClick.Add(&owner, std::move(handler));
}

// A round button with its label under it.
engine::HostObject& MakeIconButton(engine::HostObject& parent, const menu_layout::IconButton& icon);
// A full-screen dim layer that takes every tap, hidden until opened.
engine::HostObject& MakeModal(engine::HostObject& parent, const char* name);
// The panel's frame with its title strip along the top edge.
engine::HostObject& MakeFrame(engine::HostObject& modal, const char* name, engine::Vec2 size, const char* title_name,
                              const char* title, engine::Vec2 title_at, engine::Vec2 title_size);

}  // namespace screens::menu_parts
