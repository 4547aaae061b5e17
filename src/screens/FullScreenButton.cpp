/*
 * Makes the full-screen button and the component that decides when it appears, and joins them both
 * ways: the offer points to the button, and a click asks the offer.
 */
#include "screens/FullScreenButton.h"

#include "app/FullScreenOffer.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace screens {
namespace {

constexpr const char* kName = "button_full_screen";
constexpr const char* kSprite = "button_full_screen";

}  // namespace

engine::HostObject& AddFullScreenButton(engine::HostObject& screen, engine::Vec2 anchor, engine::Vec2 at,
                                        engine::Vec2 size) {
  engine::HostObject& button = screen.CreateChild(kName);
  button.SetAnchor(anchor);
  button.SetAnchoredPosition(at);
  button.SetSize(size);
  button.AddComponent<engine::Image>(engine::Sprite{kSprite});
  // The offer lives on the screen, so it stays active while the button it controls is hidden.
  auto& offer = screen.AddComponent<app::FullScreenOffer>();
  offer.button = &button;
  button.AddComponent<engine::Button>().onClick.Add(&offer, [&offer] { offer.Ask(); });
  button.SetActive(false);
  return button;
}

}  // namespace screens
