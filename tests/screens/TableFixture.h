#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/GameData.h"
#include "app/GameSystem.h"
#include "game/CardItem.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Screens.h"
#include "screens/TableDealer.h"
#include "support/HeadlessTest.h"

namespace testing_support {

// The "GamePlay" screen loaded in a headless engine, with a store holding
// `money` and stake `level`.
class TableTest : public HeadlessTest {
 protected:
  // With `target`, the money the stake button asked for (otherwise none).
  void OpenTable(int money = 1000, int level = 0, int target = 0) {
    store().SetInt(app::GameData::kMoneyKey, money);
    store().SetInt(app::GameData::kMoneyPlayKey, level);
    GameSystem::Instane().money_target = target;
    screens::RegisterScreens(engine());
    engine().RegisterScreen("Menu", [](engine::HostObject&) {});
    engine().LoadScreen("GamePlay");
    Frame();  // the load
    Frame();  // the table starts and deals
  }

  game::GameManager& table() { return *Find("game_manager").GetComponent<game::GameManager>(); }
  game::Player& seat(int id) { return *Find("seat" + std::to_string(id)).GetComponent<game::Player>(); }
  int money() { return store().GetInt(app::GameData::kMoneyKey, -1); }
  std::string text(const std::string& name) { return Find(name).GetComponent<engine::Text>()->text(); }
  std::string sprite(const std::string& name) { return Find(name).GetComponent<engine::Image>()->sprite().name; }
  bool shown(const std::string& name) { return Find(name).activeInHierarchy(); }
  // An element that may not exist (the ads' overlays) is on screen.
  bool onScreen(const std::string& name) {
    engine::HostObject* o = engine().FindObject(name);
    return o && o->activeInHierarchy();
  }
  GameState state() { return GameSystem::Instane().gameState; }
  // The short sounds played since the last call, oldest first; the music,
  // which loops, is left out.
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const engine::AudioEvent& e : backend().audio().plays())
      if (!e.loop) names.push_back(e.clip);
    backend().audio().Clear();
    return names;
  }

  game::Cards Hand(const std::string& cards) { return dealer_.Hand(cards); }
  // Deals the given hands instead of the shuffled deck.
  void Deal(const std::array<std::string, 4>& hands) { dealer_.Deal(table(), hands); }

  // Moves the player's dealt cards at these hand positions up, in order.
  void MoveUp(int first, int second) {
    Tap("seat0_down" + std::to_string(first));
    Tap("seat0_down" + std::to_string(second));
  }

 private:
  TableDealer dealer_;
};

}  // namespace testing_support
