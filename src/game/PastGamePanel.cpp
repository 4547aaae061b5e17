/*
 * Fills the panel from one kept game: four seats, a total, and the split the hint rated best. Show
 * loads the record into shown_, works out the group scores from the cards and passes cards and
 * scores together to ShowSeat. The best split takes the same path after being rebuilt from the
 * deal and the kept up pair. Replay does nothing until Show has found a game, because it takes the
 * number from shown_.
 */
#include "game/PastGamePanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "game/GameReplay.h"
#include "game/GroupReadout.h"
#include "game/HistoryPanel.h"
#include "game/Settlement.h"
#include "game/StandardDeck.h"
#include "game/TableConfig.h"
#include "platform/engine/Api.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/HandRules.h"
#include "store/GameHistory.h"
#include "util/MoneyFormat.h"

namespace game {
namespace {

using rules::CardScoreType;
using rules::HandRules;

// Spare slots are hidden, and cards beyond the last slot are not drawn.
void FillSlots(const std::vector<engine::Image*>& slots, const std::vector<rules::Card>& cards, bool four_colour) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    slots[i]->host().SetActive(i < cards.size());
    if (i < cards.size())
      slots[i]->set_sprite(engine::Sprite{StandardDeck::SpriteName(cards[i].cardType, cards[i].value, four_colour)});
  }
}

// True for an empty list, where front() is never read; the caller asks for four cards first.
bool AllOneValue(const std::vector<rules::Card>& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](const rules::Card& c) { return c.value == cards.front().value; });
}

// The player's five cards: every fourth of the deal, from the first.
std::vector<rules::Card> PlayerHand(const store::GameRecord& game) {
  std::vector<rules::Card> hand;
  for (std::size_t i = 0; i < game.deal.size(); i += config::kSeats) hand.push_back(game.deal[i]);
  return hand;
}

}  // namespace

// The first test that fits decides the down group, so three face cards of one value score as SAM,
// not ONG3. The up group is scored by points whatever it holds.
rules::SeatScore PastGamePanel::OpponentScore(const store::GameRecord::Groups& groups) {
  rules::SeatScore score;
  const auto& down = groups.down;
  if (down.size() == 4 && AllOneValue(down)) score.down = {CardScoreType::KARE, HandRules::kKareWaters};
  else if (HandRules::IsCardSAM(down)) score.down = {CardScoreType::SAM, HandRules::kSamWaters};
  else if (down.size() == 3 && HandRules::IsCardOng3(down)) score.down = {CardScoreType::ONG3, HandRules::kOng3Waters};
  else score.down = HandRules::PointGroup(down);
  score.up = HandRules::PointGroup(groups.up);
  // Four of a kind is a boom by itself, whatever the up group scores.
  score.boom = score.down.cardScoreType == CardScoreType::KARE ||
               HandRules::IsBoomPair(score.down.cardScoreType, score.up.cardScoreType);
  return score;
}

// The boom is handed in because a played hand has its own kept in the record, while the best
// split's is worked out by Show.
rules::SeatScore PastGamePanel::PlayerScore(const store::GameRecord::Groups& groups, bool boom) {
  return {HandRules::PlayerGroup(groups.down), HandRules::PlayerGroup(groups.up), boom};
}

void PastGamePanel::ShowSeat(Seat& seat, const store::GameRecord::Groups& groups, const rules::SeatScore& score) {
  const bool four_colour = app::GameData::Instane().FourColourDeck() == 1;
  FillSlots(seat.down, groups.down, four_colour);
  FillSlots(seat.up, groups.up, four_colour);
  if (seat.downScore) seat.downScore->Show(score.down);
  if (seat.upScore) seat.upScore->Show(score.up);
  if (seat.boom) seat.boom->SetActive(score.boom);
}

void PastGamePanel::Show(std::int64_t number) {
  store::GameHistory* record = app::GameData::History();
  // A number that is not found also empties shown_, so Replay then does nothing; the panel's texts
  // stay as they were.
  shown_ = record ? record->Game(number) : std::nullopt;
  if (!shown_) return;
  const store::GameRecord& game = *shown_;
  if (title) {
    std::string text = "#";  // built up in place: a prefix put before a temporary trips a false warning of GCC 12
    text += std::to_string(game.number);
    text += "   ";
    text += HistoryPanel::TimeText(game.playedAt);
    title->set_text(std::move(text));
  }
  if (stake) stake->set_text(util::RielText(game.stake));

  ShowSeat(seats[0], game.player, PlayerScore(game.player, game.playerBoom));
  if (seats[0].result) {
    // A record may lack the expected waters; the text is then hidden, so it cannot show another
    // game's.
    seats[0].result->host().SetActive(game.expectedChosen.has_value());
    if (game.expectedChosen) seats[0].result->set_text(Settlement::ExpectedWatersText(*game.expectedChosen));
  }
  for (std::size_t o = 0; o < game.opponents.size(); ++o) {
    Seat& seat = seats[o + 1];
    ShowSeat(seat, game.opponents[o], OpponentScore(game.opponents[o]));
    const std::optional<int>& waters = game.waters[o];
    if (seat.result) {
      seat.result->host().SetActive(waters.has_value());
      if (waters) seat.result->set_text(Settlement::LabelText(*waters, game.stake));
    }
    if (seat.badge) {
      seat.badge->host().SetActive(waters.has_value());
      if (waters) seat.badge->set_sprite(*waters > 0 ? sprite_win : *waters < 0 ? sprite_lose : sprite_draw);
    }
  }
  if (total) {
    // A kept game reads back only when this fits in 64 bits.
    const std::int64_t riel = game.Result().value_or(0);
    total->set_text(util::SignedRielText(riel));
    total->set_color(riel > 0 ? winColour : riel < 0 ? loseColour : evenColour);
  }

  // The best split: the hand with the hint's up pair moved up.
  store::GameRecord::Groups split;
  const std::vector<rules::Card> hand = PlayerHand(game);
  for (const rules::Card& card : hand)
    (std::find(game.bestUp.begin(), game.bestUp.end(), card) != game.bestUp.end() ? split.up : split.down)
        .push_back(card);
  // Both hint cards must turn up in the hand: with one missing, split.up holds a single card and
  // the best split counts as unknown.
  const bool known = game.bestUp.size() == 2 && game.expectedBest && split.up.size() == 2;
  rules::SeatScore best_score = PlayerScore(split, false);
  // No boom is kept for this split, so it is judged from the two types.
  best_score.boom = HandRules::IsBoomPair(best_score.down.cardScoreType, best_score.up.cardScoreType);
  ShowSeat(best, known ? split : store::GameRecord::Groups{}, best_score);
  // ShowSeat hides the cards of empty groups but still calls Show on the readouts, so they have to
  // be hidden after it, not before.
  if (!known) {
    if (best.downScore) best.downScore->Hide();
    if (best.upScore) best.upScore->Hide();
    if (best.boom) best.boom->SetActive(false);
  }
  if (best.result) {
    best.result->host().SetActive(known);
    if (known) best.result->set_text(Settlement::ExpectedWatersText(*game.expectedBest));
  }
  // At least as good is enough, so a different split with equal expected waters is marked too.
  if (bestPlayed) bestPlayed->SetActive(known && game.expectedChosen && *game.expectedChosen >= *game.expectedBest);
  host().SetActive(true);
}

void PastGamePanel::Replay() {
  if (!shown_) return;
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  // A standard exception from Start ends here as a log line instead of passing on to the button's
  // caller.
  try {
    GameReplay::Start(shown_->number);
  } catch (const std::exception& e) {
    engine::LogLine(std::string("The game cannot be dealt again: ") + e.what());
  }
}

}  // namespace game
