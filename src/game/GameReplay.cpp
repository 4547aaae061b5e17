/*
 * Carries one kept game to the next table: Start checks the record, leaves a copy in the engine's
 * service and loads the table screen, and Take hands that copy over once. DealOf turns recorded
 * card values back into pointers into a given deck.
 */
#include "game/GameReplay.h"

#include <algorithm>
#include <stdexcept>

#include "app/GameData.h"
#include "app/ScreenNames.h"
#include "game/StandardDeck.h"
#include "game/TableConfig.h"
#include "platform/engine/Api.h"
#include "store/GameHistory.h"

namespace game {

GameReplay& GameReplay::Get() { return engine::Engine::Current().Service<GameReplay>(); }

namespace {

std::optional<store::GameRecord> Kept(std::int64_t number) {
  store::GameHistory* history = app::GameData::History();
  return history ? history->Game(number) : std::nullopt;
}

// The standard deck's cards, to check a record's deal against.
const Cards& StandardCards() {
  static const std::vector<rules::Card> cards = StandardDeck::Make();
  // These point into the vector above, which is static too so that they stay valid.
  static const Cards pointers = [] {
    Cards out;
    for (const rules::Card& card : cards) out.push_back(&card);
    return out;
  }();
  return pointers;
}

}  // namespace

std::string GameReplay::Problem(std::int64_t number) {
  const std::optional<store::GameRecord> record = Kept(number);
  if (!record) return "no game " + std::to_string(number) + " is kept";
  if (!DealOf(*record, StandardCards())) return "the record of game " + std::to_string(number) + " holds no whole deal";
  return {};
}

void GameReplay::Start(std::int64_t number) {
  // Throwing before asked_ is set leaves an earlier request as it was.
  if (const std::string problem = Problem(number); !problem.empty()) throw std::invalid_argument(problem);
  Get().asked_ = Kept(number);
  engine::LoadScreen(app::kGamePlayScreen);
}

std::optional<store::GameRecord> GameReplay::Take() {
  std::optional<store::GameRecord> taken = std::move(asked_);
  // A moved-from optional still counts as filled; without the reset the next Take would return an
  // emptied record.
  asked_.reset();
  return taken;
}

std::optional<Cards> GameReplay::DealOf(const store::GameRecord& record, const Cards& deck) {
  if (record.deal.size() != static_cast<std::size_t>(config::kCardsPerDeal)) return std::nullopt;
  Cards dealt;
  for (const rules::Card& card : record.deal) {
    const auto it = std::find_if(deck.begin(), deck.end(), [&](const rules::Card* c) { return *c == card; });
    // Equal cards find the same deck pointer, so a card recorded at places 0 and 7 is caught at 7
    // as already dealt.
    if (it == deck.end() || std::find(dealt.begin(), dealt.end(), *it) != dealt.end()) return std::nullopt;
    dealt.push_back(*it);
  }
  return dealt;
}

}  // namespace game
