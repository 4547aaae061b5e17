#include "game/TableHint.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/CardMotion.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/Settlement.h"
#include "game/SplitHints.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/Hand.h"

namespace game {

void TableHint::OnClick() {
  if (playing_) return;  // one answer at a time
  // It plays the split by the cards' own taps, which wait for the deal.
  if (gameManager && gameManager->player && CardMotion::Dealing(*gameManager->player)) return;
  playing_ = true;
  WhenReady([this](const rules::SplitHint& hint) {
    playing_ = false;
    Play(hint);
  });
}

void TableHint::Clear() {
  ++deal_;
  hint_.reset();
  waiting_.clear();
  asked_ = false;
  playing_ = false;
  if (valuePanel) valuePanel->SetActive(false);
}

void TableHint::WhenReady(Ready ready) {
  if (hint_) {
    if (ready) ready(*hint_);
    return;
  }
  if (ready) waiting_.push_back(std::move(ready));
  if (asked_) return;
  Player* player = gameManager ? gameManager->player : nullptr;
  if (!player || player->playerCardList.size() != static_cast<std::size_t>(rules::kHandSize)) {
    waiting_.clear();  // nothing dealt: nothing to answer
    playing_ = false;
    return;
  }
  asked_ = true;
  try {
    // Bound to this component: the answer is dropped once the table is gone.
    SplitHints::Get().Request(this, HandOf(player->playerCardList), [this, deal = deal_](const rules::SplitHint& hint) {
      if (deal != deal_) return;
      hint_ = hint;
      std::vector<Ready> waiting = std::move(waiting_);
      waiting_.clear();
      for (Ready& r : waiting) r(*hint_);
    });
  } catch (const std::invalid_argument& e) {
    // Only a deck unlike the standard one gets here.
    engine::LogLine(std::string("No split hint for this hand: ") + e.what());
    waiting_.clear();
    playing_ = false;
  }
}

void TableHint::Play(const rules::SplitHint& hint) {
  const bool any = hint.best >= 0;
  if (valuePanel) valuePanel->SetActive(true);
  if (valueMark) valueMark->host().SetActive(!any);
  if (valueText) {
    valueText->host().SetActive(any);
    if (any) valueText->set_text(Settlement::ExpectedWatersText(hint.splits[static_cast<std::size_t>(hint.best)].expectedWaters));
  }
  if (any && gameManager)
    gameManager->PlaySplit(hint.splits[static_cast<std::size_t>(hint.best)].arrangement.upPositions());
}

}  // namespace game
