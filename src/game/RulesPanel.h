#pragma once

#include <string>
#include <vector>

#include "game/ClosablePanel.h"
#include "platform/engine/Math.h"
#include "platform/engine/Pointer.h"

namespace engine {
class HostObject;
class Text;
}  // namespace engine

namespace game {

// How to play: a few pages, one shown at a time, drawn with the game's own
// cards and readouts. A tap on the page or on the right arrow turns to the
// next one, the left arrow to the one before; a swipe turns either way. The
// close button or the back key closes it, on the menu and on the table.
class RulesPanel final : public ClosablePanel, public engine::PointerHandler {
 public:
  // Wired by the screen's layout.
  std::vector<engine::HostObject*> pages;
  std::vector<std::string> titles;  // by page, in the frame's title strip
  engine::Text* title = nullptr;
  engine::Text* number = nullptr;  // "2/6"
  engine::HostObject* previous = nullptr;
  engine::HostObject* next = nullptr;
  float swipe = 80;  // the sideways drag, in pixels, that turns a page

  // The "?" button: the click, and once the button has bobbed the panel
  // shows its first page.
  void Open(engine::HostObject& button);
  void Next();
  void Previous();
  int page() const { return page_; }

  bool HandlesDrag() const override { return true; }
  void OnDrag(engine::Vec2 delta) override { dragged_ = dragged_ + delta; }
  void OnEndDrag() override;

 protected:
  void Opened() override;

 private:
  void ShowPage(int page);
  void Turn(int page);

  int page_ = 0;
  engine::Vec2 dragged_{};
};

}  // namespace game
