/*
 * Plays the table's card movements as timed functions of a progress p, over slots the game has
 * already filled and placed. Each movement first finishes what still runs on its slot, reads the
 * resting place, and then interpolates towards it from a starting point. Deal and Flip share one
 * turning routine but play it under different kinds, and Dealing asks about the deal's kinds
 * alone.
 */
#include "game/CardMotion.h"

#include <cmath>
#include <vector>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "game/CardItem.h"
#include "game/GameManager.h"
#include "game/GroupReadout.h"
#include "game/Player.h"
#include "game/TableConfig.h"
#include "platform/engine/HostObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/AnimationConstants.h"
#include "util/Motion.h"

namespace game {
namespace {

using engine::HostObject;
using engine::Vec2;
namespace anim = util::anim;

constexpr const char* kDeal = "deal";
// Kept apart from kFlip, though both run Turn, so that Dealing does not take an opened seat's
// turning cards for a deal.
constexpr const char* kTurn = "turn";
constexpr const char* kFlip = "flip";
constexpr const char* kSlide = "slide";
constexpr const char* kReveal = "reveal";
constexpr const char* kPulse = "pulse";
constexpr float kPi = 3.14159265f;

Vec2 Lerp(Vec2 a, Vec2 b, float f) { return a + (b - a) * f; }

// The anchored position that puts `slot` where `other` is on the screen.
Vec2 AnchoredAt(HostObject& slot, const HostObject& other) {
  // The slot is moved only to let the engine convert the screen position into the slot's own
  // anchored coordinates; its place is put back before returning.
  const Vec2 home = slot.anchoredPosition();
  slot.SetPosition(other.position());
  const Vec2 there = slot.anchoredPosition();
  slot.SetAnchoredPosition(home);
  return there;
}

void SetFlatScale(HostObject& o, float x, float y) { o.SetLocalScale({x, y, o.localScale().z}); }

// Turns a card from `back` to `face`: squashed across to nothing while a
// little taller, the face shown from the middle on.
void Turn(HostObject& card, const engine::Sprite& back, engine::Sprite face, std::string kind, float delay,
          float seconds) {
  auto* image = card.GetComponent<engine::Image>();
  if (!image) return;
  // The back goes on at once, not after the delay, so a card dealt to the player flies face down.
  // The face is taken by value and so outlasts this change of the image's sprite.
  image->set_sprite(back);
  util::Motion::Get().Play(card, std::move(kind), {seconds, delay}, [&card, image, back, face](float p) {
    image->set_sprite(p < 0.5f ? back : face);
    // Not before it begins: a card waiting in the deck keeps the deck's size.
    if (p > 0) SetFlatScale(card, std::fabs(std::cos(kPi * p)), 1 + anim::flip::kStretch * std::sin(kPi * p));
  });
}

// The slot that receives the seat's card of round `round`: the player's go
// down in dealing order, an opponent's fill its down row and then its up row.
CardItem* DealtSlot(const Player& seat, int round) {
  // With three down slots and two up, an opponent's rounds 0 to 2 go down and rounds 3 and 4 go
  // up. A round beyond the seat's slots gives null, which Deal skips.
  std::vector<CardItem*> slots = seat.ImageCardDownList;
  if (seat.pLAYERTYPE != rules::PLAYERTYPE::PLAYER)
    slots.insert(slots.end(), seat.ImageCardUpList.begin(), seat.ImageCardUpList.end());
  return round < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(round)] : nullptr;
}

}  // namespace

void CardMotion::Deal(const GameManager& table, HostObject& deck) {
  namespace c = anim::deal;
  util::Motion& motion = util::Motion::Get();
  // The last card has index kCardsPerDeal - 1, so it leaves that many staggers after the lead; the
  // deck is hidden at that moment.
  const float last_leaves = c::kLead + c::kStagger * (config::kCardsPerDeal - 1);
  motion.Play(deck, kDeal, {last_leaves}, [&deck](float p) { deck.SetActive(p < 1); });

  float player_done = 0;
  for (int round = 0; round < config::kCardsPerSeat; ++round)
    for (int s = 0; s < config::kSeats && s < static_cast<int>(table.playerList.size()); ++s) {
      const Player& seat = *table.playerList[static_cast<std::size_t>(s)];
      CardItem* slot = DealtSlot(seat, round);
      if (!slot) continue;
      HostObject& card = slot->host();
      // Home is read just below, so a motion still under way has to end first, or a point along
      // its path would become the card's place.
      motion.Finish(card);
      // Seat 2 in round 1 has index 1 * 4 + 2 = 6 and leaves six staggers after the lead.
      const float leaves = c::kLead + c::kStagger * static_cast<float>(round * config::kSeats + s);
      const Vec2 home = card.anchoredPosition(), start = AnchoredAt(card, deck);
      // The card starts at the deck's width: a deck 60 wide and a card 120 wide give 0.5, growing
      // to 1 on arrival. The lower bound of 1 keeps a slot without width from dividing by zero.
      const float from_scale = deck.size().x / std::max(1.0f, card.size().x);
      motion.Play(
          card, kDeal, {c::kFlight, leaves},
          [&card, home, start, from_scale](float p) {
            const float e = tween::Evaluate(c::kFlightEase, p);
            card.SetAnchoredPosition(Lerp(start, home, e));
            const float scale = from_scale + (1 - from_scale) * e;
            SetFlatScale(card, scale, scale);
          },
          [] { audio::AudioSystem::Instance().PlayVoice(audio::config::kJek); });
      if (seat.pLAYERTYPE != rules::PLAYERTYPE::PLAYER) continue;
      auto* image = card.GetComponent<engine::Image>();
      if (!image || image->sprite() == table.sprite_infront_portail) continue;
      Turn(card, table.sprite_infront_portail, image->sprite(), kTurn, leaves + c::kFlight, c::kTurn);
      // Rounds run in order, so this ends as the landing time of the player's last turned card.
      player_done = leaves + c::kFlight;
    }

  // The player's empty up slots, last.
  if (table.player)
    for (CardItem* slot : table.player->ImageCardUpList) {
      HostObject& card = slot->host();
      motion.Finish(card);
      // The growth is timed to end as that card lands: a landing at 1.5 s and a growth of 0.25 s
      // start it at 1.25 s. The bound keeps the delay from going negative when no card was turned.
      motion.Play(card, kDeal, {c::kSlotsAppear, std::max(0.0f, player_done - c::kSlotsAppear)}, [&card](float p) {
        const float scale = tween::Evaluate(tween::Ease::OutBack, p);
        SetFlatScale(card, scale, scale);
      });
    }
}

void CardMotion::Flip(const Player& seat) {
  if (!seat.gameManager) return;
  const engine::Sprite& back = seat.gameManager->sprite_infront_portail;
  std::vector<CardItem*> slots = seat.ImageCardDownList;
  slots.insert(slots.end(), seat.ImageCardUpList.begin(), seat.ImageCardUpList.end());
  int turned = 0;
  for (CardItem* slot : slots) {
    auto* image = slot->host().GetComponent<engine::Image>();
    // A slot already showing the back has no face to turn to. It takes no place in the stagger
    // either, so the turning cards follow one another without a gap.
    if (!image || image->sprite() == back) continue;
    Turn(slot->host(), back, image->sprite(), kFlip, anim::flip::kStagger * static_cast<float>(turned++),
         anim::flip::kTime);
  }
  if (turned == 0) return;

  // The last card shows its face halfway through its turn.
  const float faces_shown = anim::flip::kStagger * static_cast<float>(turned - 1) + anim::flip::kTime / 2;
  // Five turned cards make the results wait four staggers and half a turn, so they do not give the
  // hand away before its last face is seen.
  std::vector<HostObject*> results;
  if (seat.downScore) results.push_back(&seat.downScore->host());
  if (seat.upScore) results.push_back(&seat.upScore->host());
  if (seat.descriptionText && seat.descriptionText->host().parent())
    results.push_back(seat.descriptionText->host().parent());
  for (HostObject* result : results) {
    util::Motion::Get().Finish(*result);
    // Results may rest at a scale other than 1, so the reveal multiplies their own scale, read
    // once any earlier reveal has finished.
    const engine::Vec3 home = result->localScale();
    util::Motion::Get().Play(*result, kReveal, {anim::flip::kRevealTime, faces_shown}, [result, home](float p) {
      const float scale = tween::Evaluate(anim::flip::kRevealEase, p);
      result->SetLocalScale({home.x * scale, home.y * scale, home.z});
    });
  }
}

void CardMotion::Slide(CardItem& slot, const CardItem& from) {
  HostObject& card = slot.host();
  util::Motion::Get().Finish(card);
  const Vec2 home = card.anchoredPosition(), start = AnchoredAt(card, from.host());
  util::Motion::Get().Play(card, kSlide, {anim::slide::kTime}, [&card, home, start](float p) {
    card.SetAnchoredPosition(Lerp(start, home, tween::Evaluate(anim::slide::kEase, p)));
  });
}

void CardMotion::Shift(CardItem& slot, Vec2 to) {
  HostObject& card = slot.host();
  util::Motion::Get().Finish(card);
  const Vec2 start = card.anchoredPosition();
  // The new place is set before the early return and before any motion, so it holds even when
  // there is no distance to slide.
  card.SetAnchoredPosition(to);
  if (start.x == to.x && start.y == to.y) return;
  util::Motion::Get().Play(card, kSlide, {anim::slide::kTime}, [&card, start, to](float p) {
    card.SetAnchoredPosition(Lerp(start, to, tween::Evaluate(anim::slide::kEase, p)));
  });
}

void CardMotion::Pulse(CardItem& slot) {
  util::Motion::Get().Beat(slot.host(), kPulse, anim::pulse::kTime, anim::pulse::kBeats, anim::pulse::kGrow);
}

bool CardMotion::Dealing(const Player& seat) {
  const util::Motion& motion = util::Motion::Get();
  for (const auto* row : {&seat.ImageCardDownList, &seat.ImageCardUpList})
    for (const CardItem* slot : *row)
      if (motion.IsMoving(slot->host(), kDeal) || motion.IsMoving(slot->host(), kTurn)) return true;
  return false;
}

}  // namespace game
