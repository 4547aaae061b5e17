#include "game/GameManager.h"

#include <stdexcept>

#include "app/GameData.h"
#include "app/GameSystem.h"
#include "app/MoneyReadout.h"
#include "app/ScreenNames.h"
#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/AlertInfo.h"
#include "game/CardMotion.h"
#include "game/GameOver.h"
#include "game/GameReplay.h"
#include "game/Player.h"
#include "game/Settlement.h"
#include "game/SplitHints.h"
#include "game/TableConfig.h"
#include "game/TableHint.h"
#include "platform/engine/Api.h"
#include "platform/ui/Text.h"
#include "rules/Settlement.h"
#include "rules/Shuffle.h"
#include "util/MoneyFormat.h"
#include "util/PlatformServices.h"
#include "util/ZunAnimationButtonExtension.h"

namespace game {

using rules::CardScoreType;
using rules::HandRules;

void GameManager::SetDeck(std::vector<rules::Card> cards) {
  deck_.assign(cards.begin(), cards.end());
  CardList.clear();
  // Addresses are taken only after deck_ is completely filled, and the old pointers are dropped
  // first because assigning replaces the cards they named.
  for (const rules::Card& card : deck_) CardList.push_back(&card);
}

// ------------------------------------------------------------ table start ---

void GameManager::Start() {
  gameData = &app::GameData::Instane();
  gameSystem = &GameSystem::Instane();
  fourColourDeck = gameData->FourColourDeck() == 1;
  gameSystem->adMobManager->adMobBanner->HideBanner();
  MoneyText();
  MoneyPerWaterText();
  onCheckPlayerAICard.Set(this, [this](Player& seat) { OnCheckPlayerAICard(seat); });
  onPlayerCardBoom.Set(this, [this](Player& seat) { OnPlayerCardBoom(seat); });
  onPlayerStartIsBoomKARE.Set(this, [this](const Cards& cards) { OnPlayerStartIsBoomKARE(cards); });
  onFinishPrepareCard.Set(this, [this] { OnFinishPrepareCard(); });
  if (std::optional<store::GameRecord> replay = GameReplay::Get().Take()) {
    recorder_.StartReplay(std::move(*replay));
    MoneyPerWaterText();
    if (replayMark) replayMark->SetActive(true);
  }
  SplitHints::Get().Prepare();  // the hint's table, built while the player looks at the deal
  InitailizedGame();
  gameSystem->gameState = GameState::GAMEPLAY;
}

void GameManager::OnEnable() {
  backKey_ = engine::OnBackKey(engine::BackLayer::Screen, [this] { return OnBackKey(); });
}

void GameManager::OnDisable() { backKey_.Reset(); }

bool GameManager::OnBackKey() {
  // A press is not handled here before Start has set gameSystem, nor once BackToMenu has set the
  // state to HOME.
  if (!gameSystem || gameSystem->gameState != GameState::GAMEPLAY) return false;
  BackToMenu(buttonBack);
  return true;
}

void GameManager::BackToMenu(engine::HostObject* button) {
  audio::AudioSystem::Instance().PlayVoice(audio::config::kClick);
  // Asked for here, not taken from Start: the button can be tapped in the
  // table's first frame, before Start has run.
  GameSystem::Instane().gameState = GameState::HOME;
  auto leave = [] { engine::LoadScreen(app::kMenuScreen); };
  if (button) util::ZunAnimationButtonExtension::AnimationBobblePlay(*button, leave);
  else leave();
}

void GameManager::MoneyText() {
  if (totalMoney && gameData) app::MoneyReadout::Show(*totalMoney, gameData->Money());
}

void GameManager::MoneyPerWaterText() {
  if (moneyPerWater && gameData) moneyPerWater->set_text(util::RielText(Stake()));
}

// Outside a replay this needs gameData, so it can be asked only after Start has set it.
int GameManager::Stake() const { return replaying() ? replaying()->stake : gameData->GetMoneyPlay(); }

// ------------------------------------------------------------------- game ---

void GameManager::InitailizedGame() {
  // A game dealt again moves no money: any money may watch it. Any other
  // deal asks for eight times the stake it is played at, however the table
  // was opened (a stake button, a command line naming the table), so that no
  // stake is played with less money than its button asks for.
  if (!replaying()) {
    gameSystem->money_target = Stake() * app::GameData::kStakeEntryMultiple;
    if (gameData->Money() < gameSystem->money_target) {
      engine::LoadScreen(app::kMenuScreen);
      return;
    }
  }
  index = 0;
  IsCanOpenAICards = false;
  if (const std::string problem = DealProblem(); !problem.empty()) {
    engine::LogLine("error: cannot deal: " + problem);
    return;
  }
  ShuffleCard();
  ShareCard();
  player->SetCard();
  player->IsBoom = false;
  player->IsChecked = false;
  InitailizeAI();
  keyValuePairs.clear();
  playedSplit = 0;
  scoredSplit_ = 0;
  if (tableHint) tableHint->Clear();
  if (alertInfo) alertInfo->HideReason();
  if (deck) CardMotion::Deal(*this, *deck);
  recorder_.Dealt();
}

std::string GameManager::DealProblem() const {
  if (playerList.size() < static_cast<std::size_t>(config::kSeats))
    return "the table has " + std::to_string(playerList.size()) + " seats, a deal serves " +
           std::to_string(config::kSeats);
  for (const Player* seat : playerList)
    if (!seat) return "a seat of the table is missing";
  if (!player) return "the table has no player's seat";
  if (CardList.size() < static_cast<std::size_t>(config::kCardsPerDeal))
    return "the deck holds " + std::to_string(CardList.size()) + " cards, a deal takes " +
           std::to_string(config::kCardsPerDeal);
  return {};
}

void GameManager::ShuffleCard() {
  queueCards.clear();
  if (const store::GameRecord* replay = replaying()) {
    if (std::optional<Cards> dealt = GameReplay::DealOf(*replay, CardList)) {
      queueCards.assign(dealt->begin(), dealt->end());
      return;
    }
    engine::LogLine("error: the deck holds no deal of game " + std::to_string(replay->number) + "; a new deal instead");
  }
  // One number from the app's random source makes the whole shuffle, its
  // passes and their draws, so that a game can be dealt again from its seed
  // and the deck order before it.
  const Cards before = CardList;
  const std::uint64_t seed = PlatformServices::Random().NextSeed();
  rules::ShuffleDeck(CardList, seed);
  recorder_.Shuffled(before, seed);
  queueCards.assign(CardList.begin(), CardList.end());
}

void GameManager::ShareCard() {
  // A short deck or a missing seat would read past the queue or the list;
  // the table refuses such a deal before it takes a card.
  if (const std::string problem = DealProblem(); !problem.empty()) throw std::logic_error("cannot deal: " + problem);
  if (queueCards.size() < static_cast<std::size_t>(config::kCardsPerDeal))
    throw std::logic_error("cannot deal: the queue holds " + std::to_string(queueCards.size()) + " cards");
  // Dealing appends to each seat's list, so cards left from the last game would give a seat more
  // than its share.
  ClearPlayerCardData();
  for (int round = 0; round < config::kCardsPerSeat; ++round) {
    for (int s = 0; s < config::kSeats; ++s) {
      // Seat 2 in round 1 gets card 1 * 4 + 2 = 6 of the queue, counted from 0, the same numbering
      // CardMotion::Deal uses for its flights. Cards beyond the deal stay in the queue.
      playerList[static_cast<std::size_t>(s)]->playerCardList.push_back(queueCards.front());
      queueCards.pop_front();
    }
  }
  InitializedPlayer();
}

void GameManager::ClearPlayerCardData() {
  for (Player* seat : playerList) {
    seat->IsBoom = false;
    seat->IsChecked = false;
    seat->playerCardList.clear();
  }
}

void GameManager::InitializedPlayer() {
  for (Player* seat : playerList) {
    seat->ResetCardSprite();
    seat->InitializedPlayer();
  }
}

// -------------------------------------------------------------- opponents ---

void GameManager::InitailizeAI() {
  std::vector<Player*> opponents;
  for (Player* seat : playerList)
    if (seat->pLAYERTYPE == rules::PLAYERTYPE::AI) opponents.push_back(seat);
  if (!opponents.empty()) RunAI(opponents);
}

void GameManager::RunAI(const std::vector<Player*>& list) {
  // Seats are handled one at a time: the callback finishes this seat, moves index on and calls
  // RunAI for the next. The index must be reset to 0 before a pass, and the list must not be
  // empty.
  Player& seat = *list[static_cast<std::size_t>(index)];
  seat.AI([this, &seat, &list](const Cards& down) {
    const CardScoreType type = seat.PlayerDownData.cardScoreType;
    // A seat already marked with one of these three types keeps its down group and score; any
    // other is scored by points from the cards it chose.
    if (type != CardScoreType::KARE && type != CardScoreType::SAM && type != CardScoreType::ONG3) {
      seat.PlayerDownData.cardList = down;
      seat.PlayerDownData.SetScore(HandRules::PointGroup(down));
    }
    // The up group is what the down cards leave over, so it can be formed only after them.
    seat.PlayerUpData.cardList = seat.GetOtherCardData(down);
    seat.PlayerUpData.SetScore(HandRules::PointGroup(seat.PlayerUpData.cardList));
    ++index;
    if (index < static_cast<int>(list.size())) RunAI(list);
  });
}

// ----------------------------------------------------- player's arrangement ---

void GameManager::OnFinishPrepareCard() {
  IsCanOpenAICards = true;
  PlayerCheckCardData();
  scoredSplit_ = player->UpPositions();
  // Judged or not, it is what the next openings settle against.
  recorder_.Arranged();
  if (!HandRules::IsValidArrangement(player->PlayerDownData.cardScoreType, player->PlayerUpData.cardScoreType)) {
    if (alertInfo) {
      alertInfo->ShowReason(player->PlayerDownData, player->PlayerUpData);
      alertInfo->host().SetActive(true);
    }
    WaitAction(config::kUndoSeconds, [this] {
      undoPending_ = false;
      if (alertInfo) alertInfo->host().SetActive(false);
      player->SetDataCardUpToCardDown();
    });
    undoPending_ = true;
    return;
  }
  // A split that may be played answers the last refusal.
  if (alertInfo) alertInfo->HideReason();
  if (IsCheckBoomPlayer(*player)) {
    audio::AudioSystem::Instance().PlayVoice(audio::config::kBoom);
    if (player->ImageGrown) player->ImageGrown->SetActive(true);
  }
}

void GameManager::PlaySplit(rules::Positions up) {
  if (undoPending_) {
    // An empty wait replaces the undo. The cancelled action would also have hidden the alert, so
    // that is done here.
    WaitAction(0.0f, nullptr);
    if (alertInfo) alertInfo->host().SetActive(false);
  }
  player->ArrangeAs(up);
}

void GameManager::OnCardsTakenBack() {
  if (alertInfo) alertInfo->ReasonAfterUndo();
}

void GameManager::PlayerCheckCardData() {
  // Both groups are scored in place with PlayerGroup, while RunAI scores the opponents' with
  // PointGroup.
  for (PlayerData* group : {&player->PlayerDownData, &player->PlayerUpData})
    group->SetScore(HandRules::PlayerGroup(group->cardList));
}

bool GameManager::IsCheckBoomPlayer(Player& seat) {
  // The flag is only ever raised here; the next deal lowers it.
  if (HandRules::IsBoomPair(seat.PlayerDownData.cardScoreType, seat.PlayerUpData.cardScoreType)) seat.IsBoom = true;
  return seat.IsBoom;
}

// ------------------------------------------------------------- settlement ---

void GameManager::OnPlayerStartIsBoomKARE(const Cards& /*cards*/) {}

void GameManager::OnPlayerCardBoom(Player& seat) { Settle(seat, true); }

void GameManager::OnCheckPlayerAICard(Player& seat) { Settle(seat, false); }

void GameManager::Settle(Player& opponent, bool opponent_boom) {
  // Read once, so the label, the results and the record of this opening all carry the same stake.
  const int stake = Stake();
  if (opponent_boom) {
    audio::AudioSystem::Instance().PlayVoice(audio::config::kBoom);
    if (opponent.ImageGrown) opponent.ImageGrown->SetActive(true);
  }
  // The player's boom comes from the seat's flag, the opponent's from the hook that was raised.
  const int waters = rules::NetWaters({player->PlayerDownData, player->PlayerUpData, player->IsBoom},
                                      {opponent.PlayerDownData, opponent.PlayerUpData, opponent_boom});
  if (opponent.descriptionText) {
    if (engine::HostObject* frame = opponent.descriptionText->host().parent()) frame->SetActive(true);
    opponent.descriptionText->set_text(Settlement::LabelText(waters, stake));
  }
  opponent.ShowAlert(waters);
  audio::AudioSystem::Instance().PlayVoice(Settlement::ResultCue(waters), config::kResultCueSeconds);
  // One entry for each opponent: settling the same seat again replaces its result instead of
  // adding a second.
  keyValuePairs.insert_or_assign(opponent.ID, GameOverData{waters, stake});
  // Copied only at an opening, so a later arrangement that settles nothing does not change the
  // split reported as played.
  playedSplit = scoredSplit_;
  recorder_.Settle(opponent, waters, stake);
  MoneyText();

  // An opening takes the table's wait, which drops a pending undo. The
  // results have a wait of their own, so that nothing the player does in the
  // next second (an arrangement to undo) can keep them away.
  WaitAction(0.0f, nullptr);
  if (IsCheckAIalready()) {
    if (tableHint) tableHint->WhenReady(nullptr);  // for the results panel, a second from now
    resultsWait_ = engine::StartWait(host(), config::kResultsPanelSeconds, [this] { ShowResults(); });
  }
}

void GameManager::ShowResults() {
  if (!gameOver) return;
  // The panel gets its results before it is activated, so it has them when it appears.
  gameOver->SetData(keyValuePairs);
  gameOver->host().SetActive(true);
}

bool GameManager::IsCheckAIalready() const {
  for (const Player* seat : playerList)
    if (seat->pLAYERTYPE == rules::PLAYERTYPE::AI && !seat->IsChecked) return false;
  return true;
}

void GameManager::WaitAction(float seconds, std::function<void()> action) {
  // The old wait stops before the new one starts, so at most one action is pending. Callers cancel
  // by passing a null action, which leaves a wait that does nothing.
  pendingWait_.Stop();
  undoPending_ = false;
  // The wait lives on the table's host object and dies with it.
  pendingWait_ = engine::StartWait(host(), seconds, [action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace game
