/*
 * Describes the card table of the game-play screen as JSON, read from the game manager's
 * component. Each seat gives its hand and its two groups, with cards written as their picture
 * names. The results, the replayed game and the hint follow from the same component.
 */
#include "runner/TableDump.h"

#include <string>

#include "app/ScreenNames.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/StandardDeck.h"
#include "game/TableHint.h"
#include "platform/engine/Engine.h"
#include "runner/HintDump.h"
#include "screens/GamePlayLayout.h"

namespace runner {
namespace {

nlohmann::json CardsJson(const game::Cards& cards) {
  nlohmann::json out = nlohmann::json::array();
  for (const rules::Card* card : cards) out.push_back(game::StandardDeck::SpriteName(card->cardType, card->value));
  return out;
}

nlohmann::json GroupJson(const game::PlayerData& group) {
  return {{"cards", CardsJson(group.cardList)},
          {"cardScoreType", std::string(rules::ToString(group.cardScoreType))},
          {"waters", group.waters}};
}

}  // namespace

void DumpTable(engine::Engine& engine, nlohmann::json& out) {
  // Off this screen, or without a game manager, the "table" key is left out altogether.
  if (engine.screenName() != app::kGamePlayScreen) return;
  engine::HostObject* host = engine.FindObject(screens::gameplay::kGameManager);
  const game::GameManager* table = host ? host->GetComponent<game::GameManager>() : nullptr;
  if (!table) return;

  nlohmann::json seats = nlohmann::json::array();
  for (const game::Player* seat : table->playerList) {
    // An empty place in the list is skipped, so a position in "seats" need not match one in
    // playerList; "ID" tells the seats apart.
    if (!seat) continue;
    seats.push_back({{"ID", seat->ID},
                     {"type", std::string(rules::ToString(seat->pLAYERTYPE))},
                     {"hand", CardsJson(seat->playerCardList)},
                     {"down", GroupJson(seat->PlayerDownData)},
                     {"up", GroupJson(seat->PlayerUpData)},
                     {"IsBoom", seat->IsBoom},
                     {"IsChecked", seat->IsChecked}});
  }
  // JSON keys are text, so id 2 appears as "2"; with no results this stays {}.
  nlohmann::json results = nlohmann::json::object();
  for (const auto& [id, result] : table->keyValuePairs)
    results[std::to_string(id)] = {{"water", result.water}, {"moneyPerWater", result.moneyPerWater}};
  const store::GameRecord* replay = table->replaying();
  out["table"] = {{"IsCanOpenAICards", table->IsCanOpenAICards},
                  {"seats", seats},
                  {"results", results},
                  {"replay", replay ? nlohmann::json(replay->number) : nlohmann::json()}};
  // Added after the assignment above, which would otherwise replace it. Without a hint the key is
  // absent, while "replay" is null when no game is replayed.
  if (const rules::SplitHint* hint = table->tableHint ? table->tableHint->hint() : nullptr)
    out["table"]["hint"] = HintJson(*hint);
}

}  // namespace runner
