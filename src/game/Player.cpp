#include "game/Player.h"

#include <algorithm>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/CardItem.h"
#include "game/CardMotion.h"
#include "game/GameManager.h"
#include "game/GroupReadout.h"
#include "game/TableConfig.h"
#include "platform/engine/Api.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/OpponentArrangement.h"
#include "util/Motion.h"

namespace game {

using rules::CardScoreType;
using rules::CARDPOSITION;
using rules::HandRules;
using rules::PLAYERTYPE;

void Player::Awake() {
  GetCardUp();
  GetCardDown();
}

// ------------------------------------------------------------------ slots ---

void Player::CollectSlots(engine::HostObject* parent, std::vector<CardItem*>& slots, bool show) {
  // Cleared first, so collecting again adds no duplicates, and a null parent leaves the list
  // empty. Children without a CardItem are skipped.
  slots.clear();
  if (!parent) return;
  for (const auto& child : parent->children()) {
    if (show) child->SetActive(true);
    if (CardItem* slot = child->GetComponent<CardItem>()) slots.push_back(slot);
  }
}

void Player::GetCardUp() { CollectSlots(upParent, ImageCardUpList, false); }
void Player::GetCardDown() { CollectSlots(downParent, ImageCardDownList, true); }

void Player::ShowCardBack(CardItem& slot) const {
  if (gameManager) slot.SetSprite(gameManager->sprite_infront_portail);
}

// The player's up places are no dealt cards: they read as empty until a card
// fills them. An opponent's up cards are dealt face down.
void Player::ShowEmptyUp(CardItem& slot) const {
  if (pLAYERTYPE != PLAYERTYPE::PLAYER || !gameManager) return ShowCardBack(slot);
  slot.SetSprite(gameManager->sprite_empty_place);
}

void Player::ResetCardSprite() {
  for (CardItem* slot : ImageCardDownList) ShowCardBack(*slot);
  for (CardItem* slot : ImageCardUpList) ShowEmptyUp(*slot);
}

void Player::CloseUpDown() {
  // The cards left down: the ones no up place holds (the last one tapped is
  // still shown as it goes up).
  auto held = [this](const CardItem* slot) {
    return std::ranges::any_of(ImageCardUpList, [slot](const CardItem* up) { return up->cardItemBound == slot; });
  };
  std::vector<CardItem*> left;
  for (CardItem* slot : ImageCardDownList)
    if (slot->host().activeSelf() && !held(slot)) left.push_back(slot);
  if (left.empty() || ImageCardDownList.size() < 2) return;
  const float step = ImageCardDownList[1]->home.x - ImageCardDownList[0]->home.x;
  const engine::Vec2 centre = (ImageCardDownList.front()->home + ImageCardDownList.back()->home) * 0.5f;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const float offset = (static_cast<float>(i) - static_cast<float>(left.size() - 1) / 2) * step;
    CardMotion::Shift(*left[i], {centre.x + offset, centre.y});
  }
}

void Player::OpenUpDown() {
  for (CardItem* slot : ImageCardDownList) CardMotion::Shift(*slot, slot->home);
}

void Player::PulseEmptyPlaces() {
  for (CardItem* slot : ImageCardUpList)
    if (!slot->isSetData) CardMotion::Pulse(*slot);
}

void Player::InitializedPlayer() {
  if (ImageGrown) ImageGrown->SetActive(false);
  if (imageAlert) imageAlert->host().SetActive(false);
  IsChecked = false;
  if (descriptionText && descriptionText->host().parent()) descriptionText->host().parent()->SetActive(false);
  for (PlayerData* group : {&PlayerUpData, &PlayerDownData}) {
    group->cardList.clear();
    group->SetScore({});
  }
  ShowScores();
}

// A row is filled while both a slot and a card remain: extra slots keep the
// card back, extra cards (an opponent's four of a kind) are not shown.
void Player::FillRow(const std::vector<CardItem*>& slots, const Cards& cards, CARDPOSITION row) {
  for (std::size_t i = 0; i < slots.size() && i < cards.size(); ++i) {
    CardItem& slot = *slots[i];
    slot.cardData = cards[i];
    slot.SetSprite();
    slot.cARDPOSITION = row;
    slot.host().SetActive(true);
  }
}

void Player::SetCard() {
  if (pLAYERTYPE == PLAYERTYPE::PLAYER) {
    // A game may end with the down cards closed up: the deal lands each in
    // its own place.
    for (CardItem* slot : ImageCardDownList) {
      util::Motion::Get().Finish(slot->host());
      slot->host().SetAnchoredPosition(slot->home);
    }
    FillRow(ImageCardDownList, playerCardList, CARDPOSITION::DOWN);
    for (CardItem* slot : ImageCardUpList) {
      slot->cardData = nullptr;
      slot->cARDPOSITION = CARDPOSITION::UP;
      slot->host().SetActive(true);
      slot->isSetData = false;
    }
  } else {
    FillRow(ImageCardDownList, PlayerDownData.cardList, CARDPOSITION::DOWN);
    FillRow(ImageCardUpList, PlayerUpData.cardList, CARDPOSITION::UP);
  }
  ShowScores();
}

CardItem* Player::GetCardItemUpNotData() const {
  for (CardItem* slot : ImageCardUpList)
    if (!slot->isSetData) return slot;
  return nullptr;
}

void Player::SetDataToCardUp(CardItem& slot) {
  CardItem* up = GetCardItemUpNotData();
  if (!up) return;
  up->cardData = slot.cardData;
  up->isSetData = true;
  up->SetSprite();
  up->cardItemBound = &slot;
  CardMotion::Slide(*up, slot);
  PlayerUpData.cardList.push_back(slot.cardData);
  if (!GetCardItemUpNotData()) {
    if (pLAYERTYPE == PLAYERTYPE::PLAYER) CloseUpDown();
    PlayerDownData.cardList = CardsWithout(playerCardList, PlayerUpData.cardList);
    GameManager::onFinishPrepareCard.Invoke();
  }
  ShowScores();
}

void Player::SetDataCardUpToCardDown() {
  const bool was_complete = !PlayerDownData.cardList.empty();
  if (pLAYERTYPE == PLAYERTYPE::PLAYER) OpenUpDown();
  for (CardItem* slot : ImageCardUpList) {
    std::erase(PlayerUpData.cardList, slot->cardData);
    slot->isSetData = false;
    slot->cardData = nullptr;
    ShowEmptyUp(*slot);
    if (slot->cardItemBound) {
      slot->cardItemBound->host().SetActive(true);
      CardMotion::Slide(*slot->cardItemBound, *slot);
    }
    slot->cardItemBound = nullptr;
  }
  PlayerDownData.cardList.clear();
  PlayerUpData.cardList.clear();
  // The player's boom belongs to the arrangement just taken back: the next
  // one is judged afresh. An opponent's four of a kind is its own for the game.
  if (pLAYERTYPE == PLAYERTYPE::PLAYER) {
    IsBoom = false;
    if (ImageGrown) ImageGrown->SetActive(false);
    if (was_complete && gameManager) gameManager->OnCardsTakenBack();
  }
  ShowScores();
}

// Builds a set of hand positions: with the second and fourth cards up it returns At(1) | At(3).
// Cards beyond kHandSize are ignored.
rules::Positions Player::UpPositions() const {
  rules::Positions up = 0;
  for (std::size_t i = 0; i < playerCardList.size() && i < static_cast<std::size_t>(rules::kHandSize); ++i)
    if (std::ranges::find(PlayerUpData.cardList, playerCardList[i]) != PlayerUpData.cardList.end())
      up |= rules::At(static_cast<int>(i));
  return up;
}

void Player::ArrangeAs(rules::Positions up) {
  if (pLAYERTYPE != PLAYERTYPE::PLAYER) return;
  // Both tests are needed: the positions alone could match while the up row still has a free slot.
  if (UpPositions() == up && !GetCardItemUpNotData()) return;  // already so
  for (CardItem* slot : ImageCardUpList)
    if (slot->isSetData) {
      slot->OnClick();
      break;
    }
  // SetCard fills the down slots in hand order, so position i is slot i. Once the row is full,
  // SetDataToCardUp ignores further cards.
  for (std::size_t i = 0; i < ImageCardDownList.size(); ++i)
    if (rules::Holds(up, static_cast<int>(i))) ImageCardDownList[i]->OnClick();
}

void Player::ShowScores() {
  auto show = [](GroupReadout* readout, bool shown, const rules::GroupScore& score, bool complete) {
    if (!readout) return;
    if (shown)
      readout->Show(score, complete);
    else
      readout->Hide();
  };
  if (pLAYERTYPE == PLAYERTYPE::AI) {
    // The groups as the opponent arranged them, once they are face up.
    show(downScore, IsChecked && !PlayerDownData.cardList.empty(), PlayerDownData, true);
    show(upScore, IsChecked && !PlayerUpData.cardList.empty(), PlayerUpData, true);
    return;
  }
  // The player's groups are read from the cards as they lie: the up cards
  // from the first one moved, the down group once the up row is full. (The
  // table's scored groups stay as they were after the cards are taken back.)
  const bool complete = !PlayerDownData.cardList.empty();
  // Scored even while empty, so PlayerGroup has to accept an empty list. With one of two cards up,
  // only the up readout shows, marked incomplete; once the row is full, both show as complete and
  // the mark appears.
  const rules::GroupScore down = HandRules::PlayerGroup(PlayerDownData.cardList);
  const rules::GroupScore up = HandRules::PlayerGroup(PlayerUpData.cardList);
  show(downScore, complete, down, true);
  show(upScore, !PlayerUpData.cardList.empty(), up, complete);
  if (arrangementMark) {
    arrangementMark->host().SetActive(complete);
    if (complete)
      arrangementMark->set_sprite(HandRules::IsValidArrangement(down.cardScoreType, up.cardScoreType) ? sprite_valid
                                                                                                      : sprite_invalid);
  }
}

void Player::ShowAlert(int total_water) {
  if (!imageAlert) return;
  imageAlert->set_sprite(total_water > 0 ? sprite_Eat : total_water < 0 ? sprite_Return : sprite_eat_and_return);
  imageAlert->host().SetActive(true);
  // WaitAction holds one wait, so a second alert restarts the time instead of being hidden early
  // by the first one's wait.
  WaitAction(config::kResultImageSeconds, [this] { imageAlert->host().SetActive(false); });
}

void Player::WaitAction(float seconds, std::function<void()> action) {
  // Stopping the earlier wait drops its action unrun, whoever asked for it.
  pendingWait_.Stop();
  // The wait lives on this seat's host object and dies with it.
  pendingWait_ = engine::StartWait(host(), seconds, [action = std::move(action)] {
    if (action) action();
  });
}

// --------------------------------------------------------------- opponent ---

void Player::AI(const DownGroupCallback& callback) { CheckAIDownCard(callback); }

// Tries the special hands before the points: four of a value, then three, then three faces. 7 7 7
// 7 2 is KARE and a boom; K K K Q 2 holds three faces too but counts as SAM. Only the special
// hands store their group and score here; the other two paths just pass cards to the callback.
void Player::CheckAIDownCard(const DownGroupCallback& callback) {
  if (playerCardList.size() != static_cast<std::size_t>(rules::kHandSize)) {
    engine::LogLine("The opponent holds " + std::to_string(playerCardList.size()) + " cards; its whole hand goes down");
    if (callback) callback(playerCardList);
    return;
  }
  auto special = [&](Cards cards, CardScoreType type, int waters) {
    PlayerDownData.cardList = std::move(cards);
    PlayerDownData.SetScore({type, waters});
    if (callback) callback(PlayerDownData.cardList);
  };
  if (auto four = GetTheSameCard(4)) {
    IsBoom = true;
    special(std::move(*four), CardScoreType::KARE, HandRules::kKareWaters);
  } else if (auto three = GetTheSameCard(3)) {
    special(std::move(*three), CardScoreType::SAM, HandRules::kSamWaters);
  } else if (auto faces = GetCardOng3()) {
    special(std::move(*faces), CardScoreType::ONG3, HandRules::kOng3Waters);
  } else {
    PrepareCardData(callback);
  }
}

std::optional<Cards> Player::CardsOfHand(rules::Positions positions) const {
  // The searches answer 0 for nothing found, which becomes no value instead of an empty list.
  if (positions == 0) return std::nullopt;
  return CardsAt(playerCardList, positions);
}

std::optional<Cards> Player::GetTheSameCard(int count) const {
  return CardsOfHand(rules::SameValue(HandOf(playerCardList), count));
}

std::optional<Cards> Player::GetCardOng3() const { return CardsOfHand(rules::FirstThreeFaces(HandOf(playerCardList))); }

Cards Player::GetOnly3Card(const Cards& cards) {
  return Cards(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, cards.size())));
}

Cards Player::GetOtherCardData(const Cards& cards) const { return CardsWithout(playerCardList, cards); }

void Player::PrepareCardData(const DownGroupCallback& callback) {
  std::optional<Cards> chosen = ReturnLastListofCardBigger();
  if (!chosen) {
    // Only a deck unlike the standard one gets here (five cards of 10 or
    // more without three of a kind or three face cards).
    engine::LogLine("No three cards of the opponent score above 0 points; the first three go down");
    chosen = GetOnly3Card(playerCardList);
  }
  if (callback) callback(*chosen);
}

std::optional<Cards> Player::ReturnLastListofCardBigger() const {
  return CardsOfHand(rules::BestPointTriple(HandOf(playerCardList)));
}

void Player::AIOpenCard() {
  if (IsChecked) return;
  audio::AudioSystem::Instance().PlayVoice(audio::config::kPoich);
  if (!gameManager || !gameManager->IsCanOpenAICards) {
    engine::LogLine("Please prepare your card fist !");
    // Nothing opens before the split: the places it fills say so.
    if (gameManager && gameManager->player) gameManager->player->PulseEmptyPlaces();
    return;
  }
  IsChecked = true;
  if (GameManager::IsCheckBoomPlayer(*this))
    GameManager::onPlayerCardBoom.Invoke(*this);
  else
    GameManager::onCheckPlayerAICard.Invoke(*this);
  SetCard();
  CardMotion::Flip(*this);
}

}  // namespace game
