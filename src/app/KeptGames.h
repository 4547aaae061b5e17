#pragma once

#include "platform/engine/Engine.h"
#include "store/GameHistory.h"

namespace app {

// The record of games kept with the money, handed to the engine by whoever
// opened the store (the program, a test): the settlement keeps each game in
// it, and the panels of past games and the replay read it. An engine that is
// handed none keeps no record and changes the money by AddInt alone.
class KeptGames {
 public:
  explicit KeptGames(engine::Engine& /*engine*/) {}

  static void Use(engine::Engine& engine, store::GameHistory* history) { engine.Service<KeptGames>().history_ = history; }
  static store::GameHistory* Of(engine::Engine& engine) {
    const KeptGames* kept = engine.FindService<KeptGames>();
    return kept ? kept->history_ : nullptr;
  }

 private:
  store::GameHistory* history_ = nullptr;
};

}  // namespace app
