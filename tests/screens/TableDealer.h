#pragma once

#include <array>
#include <sstream>
#include <string>

#include "game/GameManager.h"
#include "game/Player.h"
#include "game/TableHint.h"
#include "game/TestCards.h"

namespace testing_support {

// Chosen hands for a table, dealt in place of the shuffled deck.
class TableDealer {
 public:
  // "7P 7B 7T 4H 4P": values with suits P(EN), B(ELL), T(ILES), H(EART).
  game::Cards Hand(const std::string& cards) {
    game::Cards out;
    std::istringstream in(cards);
    for (std::string card; in >> card;) {
      const char s = card.back();
      const rules::CARDTYPE suit = s == 'P' ? rules::CARDTYPE::PEN
                                   : s == 'B' ? rules::CARDTYPE::BELL
                                   : s == 'T' ? rules::CARDTYPE::TILES
                                              : rules::CARDTYPE::HEART;
      out.push_back(cards_.Make(std::stoi(card.substr(0, card.size() - 1)), suit));
    }
    return out;
  }

  // Seats 0 to 3 get these hands, with the same steps as a game's start
  // after the shuffle.
  void Deal(game::GameManager& table, const std::array<std::string, 4>& hands) {
    table.index = 0;
    table.IsCanOpenAICards = false;
    table.ClearPlayerCardData();
    for (std::size_t s = 0; s < 4; ++s) table.playerList[s]->playerCardList = Hand(hands[s]);
    table.InitializedPlayer();
    table.player->SetCard();
    table.InitailizeAI();
    table.keyValuePairs.clear();
    table.playedSplit = 0;
    if (table.tableHint) table.tableHint->Clear();
  }

 private:
  TestCards cards_;
};

}  // namespace testing_support
