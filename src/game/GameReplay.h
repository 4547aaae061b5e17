#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Cards.h"
#include "platform/engine/Engine.h"
#include "store/GameRecord.h"

namespace game {

// A game dealt again from its record: the table that loads next deals the
// very cards of game N, and every game at that table until it is left,
// without touching the money or recording anything.
class GameReplay final : public engine::EngineService {
 public:
  explicit GameReplay(engine::Engine& /*engine*/) {}

  static GameReplay& Get();

  // Why game `number` cannot be dealt again, or empty when it can: it must
  // be kept, and its record must hold a deal of the table's deck.
  static std::string Problem(std::int64_t number);
  // Asks the next table to deal game `number` again and loads the table; a
  // game that cannot be dealt again is an error (std::invalid_argument,
  // naming the Problem) and loads nothing.
  static void Start(std::int64_t number);

  // The game asked for, taken by the table that deals it.
  std::optional<store::GameRecord> Take();

  // The deck's own cards that `record` dealt, in dealing order; nothing when
  // the record names a card twice or one the deck does not hold.
  static std::optional<Cards> DealOf(const store::GameRecord& record, const Cards& deck);

 private:
  std::optional<store::GameRecord> asked_;
};

}  // namespace game
