/*
 * Builds the record of the game in play: the shuffle leaves a deck order and a seed, the deal
 * starts a fresh record from them, and the player's groups and the opponents' waters follow. The
 * hint may come before or after the player's arrangement, so OnHint and Arranged both end in
 * ApplyHint, which needs the two together. While a kept game is dealt again, the record stays
 * untouched.
 */
#include "game/GameRecorder.h"

#include <ctime>

#include "app/GameData.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/TableConfig.h"
#include "game/TableHint.h"
#include "store/GameHistory.h"

namespace game {
namespace {

std::vector<rules::Card> Values(const Cards& cards) {
  std::vector<rules::Card> out;
  for (const rules::Card* card : cards) out.push_back(*card);
  return out;
}

store::GameRecord::Groups GroupsOf(const Player& seat) {
  return {Values(seat.PlayerDownData.cardList), Values(seat.PlayerUpData.cardList)};
}

// The opponent seats are numbered 1 to 3; each has its place in the record.
std::optional<std::size_t> OpponentIndex(const Player& seat) {
  if (seat.ID < 1 || seat.ID > store::GameRecord::kOpponents) return std::nullopt;
  return static_cast<std::size_t>(seat.ID - 1);
}

}  // namespace

void GameRecorder::Shuffled(const Cards& deck_before, std::uint64_t seed) {
  deck_before_ = Values(deck_before);
  seed_ = seed;
}

void GameRecorder::Dealt() {
  // A hint still on its way for the last deal now carries an old number, so OnHint drops it.
  ++deals_;
  hint_.reset();
  if (replay_) return;
  record_ = {};
  record_.playedAt = static_cast<std::int64_t>(std::time(nullptr));
  record_.stake = table_.gameData->GetMoneyPlay();
  record_.seed = seed_;
  record_.deck = deck_before_;
  // The deal goes round the seats in their order, a card each time.
  record_.deal.resize(static_cast<std::size_t>(config::kCardsPerDeal));
  // Takes each hand as still in dealing order: with four seats, card 2 of seat 1 goes to place 2 *
  // 4 + 1 = 9, all counted from 0.
  for (std::size_t s = 0; s < static_cast<std::size_t>(config::kSeats); ++s) {
    const Cards& hand = table_.playerList[s]->playerCardList;
    for (std::size_t i = 0; i < hand.size() && i < static_cast<std::size_t>(config::kCardsPerSeat); ++i)
      record_.deal[i * config::kSeats + s] = *hand[i];
  }
  for (const Player* seat : table_.playerList)
    if (const auto o = OpponentIndex(*seat); o && seat != table_.player) record_.opponents[*o] = GroupsOf(*seat);

  // The table's own hint, asked for now: the one answer a deal gets.
  if (TableHint* hint = table_.tableHint)
    hint->WhenReady(engine::BindWeak(&table_, [this, deal = deals_](const rules::SplitHint& h) { OnHint(deal, h); }));
}

void GameRecorder::Arranged() {
  if (replay_) return;
  record_.player = GroupsOf(*table_.player);
  ApplyHint();
}

// The waters are in the record before SettleMoney gets it. The product is made in 64 bits: -3
// waters at a stake of 500 give -1500.
void GameRecorder::Settle(const Player& opponent, int waters, int stake) {
  if (replay_) return;
  const auto o = OpponentIndex(opponent);
  if (o) record_.waters[*o] = waters;
  record_.playerBoom = table_.player->IsBoom;
  table_.gameData->SettleMoney(std::int64_t{waters} * stake, record_, o.value_or(store::GameRecord::kOpponents));
}

void GameRecorder::OnHint(std::uint64_t deal, const rules::SplitHint& hint) {
  if (deal != deals_ || replay_) return;
  hint_ = hint;
  if (hint.best >= 0) {
    const rules::SplitHint::Split& best = hint.splits[static_cast<std::size_t>(hint.best)];
    record_.bestUp.clear();
    for (int i = 0; i < rules::kHandSize; ++i)
      if (rules::Holds(best.arrangement.upPositions(), i))
        record_.bestUp.push_back(hint.hand[static_cast<std::size_t>(i)]);
    record_.expectedBest = best.expectedWaters;
  }
  ApplyHint();
  // While the number is 0 nothing is saved here; the hint's values go along at the next Settle.
  if (record_.number != 0)
    if (store::GameHistory* history = app::GameData::History()) history->SaveHint(record_);
}

void GameRecorder::ApplyHint() {
  // The record keeps cards but the splits keep positions, so the up cards are looked up in the
  // hint's hand: found at 2 and 5, they give At(2) | At(5). Without a matching split,
  // expectedChosen stays as it was.
  if (!hint_ || record_.player.up.size() != 2) return;
  rules::Positions up = 0;
  for (int i = 0; i < rules::kHandSize; ++i)
    for (const rules::Card& card : record_.player.up)
      if (hint_->hand[static_cast<std::size_t>(i)] == card) up |= rules::At(i);
  for (const rules::SplitHint::Split& split : hint_->splits)
    if (split.arrangement.upPositions() == up) record_.expectedChosen = split.expectedWaters;
}

}  // namespace game
