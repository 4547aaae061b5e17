/*
 * Prepares the menu in a headless engine and lets tests tap, drag and read its elements by name.
 * The constructors register the screens, which has to happen before LoadMenu loads one. The
 * helpers run the frames their input needs, so a test can look at the result as soon as they
 * return.
 */
#include "support/MenuFixture.h"

#include <cmath>

#include "app/KeptGames.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "screens/Screens.h"
#include "store/PersistentStore.h"

namespace testing_support {

MenuFixture::MenuFixture(std::unique_ptr<engine::IntStore> store) : HeadlessTest(1, std::move(store)) {
  screens::RegisterScreens(engine());
  engine().RegisterScreen("GamePlay", [](engine::HostObject&) {});
  video().SetAutoFill(false);
}

// Ownership passes to the engine through the other constructor, which runs first; that is why
// store() can be cast back to the type given here.
MenuFixture::MenuFixture(std::unique_ptr<store::PersistentStore> kept)
    : MenuFixture(std::unique_ptr<engine::IntStore>(kept.release())) {
  // The engine's store is the one just given.
  app::KeptGames::Use(engine(), &static_cast<store::PersistentStore&>(store()));
}

void MenuFixture::LoadMenu() {
  engine().LoadScreen("Menu");
  Frame();  // the switch point builds the screen
  Frame();  // the menu starts
}

void MenuFixture::TapAndWait(const std::string& name) {
  Tap(name);
  Advance(kAfterAnimation);
}

void MenuFixture::DragSideways(const std::string& name, float dx) {
  // The drag is laid out from this one starting point: with dx = 50 the moves land 5, 10, up to 50
  // pixels away, and the release comes at 50. All the events are queued before the single frame
  // that follows.
  const engine::Vec2 from = engine::ScreenCenter(Find(name));
  constexpr int kSteps = 10;
  backend().QueuePointer(engine::PointerPhase::Down, from);
  for (int i = 1; i <= kSteps; ++i)
    backend().QueuePointer(engine::PointerPhase::Move, {from.x + dx * static_cast<float>(i) / kSteps, from.y});
  backend().QueuePointer(engine::PointerPhase::Up, {from.x + dx, from.y});
  Frame();
}

std::string MenuFixture::TextOf(const std::string& name) {
  auto* text = Find(name).GetComponent<engine::Text>();
  if (!text) throw std::runtime_error("'" + name + "' has no text");
  return text->text();
}

bool MenuFixture::Visible(const std::string& name) { return Find(name).activeInHierarchy(); }

adnetworks::video_network::VideoNetwork& MenuFixture::video() { return adnetworks::video_network::VideoNetwork::Get(); }

}  // namespace testing_support
