#include "game/TableGuide.h"

#include <bit>
#include <cmath>
#include <string>

#include "app/GameData.h"
#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "game/AlertInfo.h"
#include "game/CardItem.h"
#include "game/GameManager.h"
#include "game/GameOver.h"
#include "game/GroupReadout.h"
#include "game/Player.h"
#include "platform/engine/HostObject.h"
#include "platform/ui/Text.h"
#include "util/Motion.h"

namespace game {
namespace {

bool Shown(const engine::Component* part) { return part && part->host().activeSelf(); }

constexpr const char* kPulseMotion = "pulse";

}  // namespace

void TableGuide::Start() {
  app::GameData& data = app::GameData::Instane();
  on_ = data.Guide() == 1;
  // A new player's store remembers that the guide is on, so that it comes
  // back on the next table until it has been followed to its end.
  if (on_) data.SetGuide(1);
  Show(on_ ? Follow() : std::nullopt);
}

void TableGuide::Update() {
  if (on_) Show(Follow());
}

std::optional<GuideStep> TableGuide::Follow() {
  if (!gameManager || !gameManager->player) return std::nullopt;
  const GameManager& table = *gameManager;
  if (Shown(table.gameOver)) {
    // The last step: the guide is done with however the results are left
    // (another game, the menu, or the app closed).
    if (!resultsSeen_) app::GameData::Instane().SetGuide(0);
    resultsSeen_ = true;
    return GuideStep::Results;
  }
  if (resultsSeen_) {  // the results have been left: the guide has been followed to its end
    on_ = false;
    return std::nullopt;
  }
  unsigned opened = 0;
  for (const Player* seat : table.playerList)
    if (seat && seat->pLAYERTYPE == rules::PLAYERTYPE::AI && seat->IsChecked) opened |= 1u << seat->ID;
  // The seat opened since the last frame is the one whose label to read.
  if (const unsigned fresh = opened & ~opened_; fresh != 0) lastOpened_ = std::countr_zero(fresh);
  opened_ = opened;
  if (opened != 0) return GuideStep::Label;
  if (Shown(table.alertInfo)) return GuideStep::Stronger;
  if (rules::CountOf(table.player->UpPositions()) < 2) return GuideStep::Split;
  return read_;
}

void TableGuide::Next() {
  if (!shown_) return;
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  if (*shown_ == GuideStep::Results) {
    Finish();
    return;
  }
  if (*shown_ == GuideStep::Readouts) read_ = GuideStep::Stronger;
  else if (*shown_ == GuideStep::Stronger) read_ = GuideStep::Open;
  Show(Follow());
}

void TableGuide::Skip() {
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  Finish();
}

void TableGuide::Finish() {
  on_ = false;
  app::GameData::Instane().SetGuide(0);
  Show(std::nullopt);
}

void TableGuide::Show(std::optional<GuideStep> step) {
  const bool fresh = step != shown_;
  shown_ = step;
  if (root) root->SetActive(step.has_value());
  if (!step) return;
  const auto index = static_cast<std::size_t>(*step);
  if (fresh) {
    if (prompt) prompt->set_text(prompts[index]);
    if (count) count->set_text(std::to_string(index + 1) + "/" + std::to_string(kGuideSteps));
  }
  // Only the steps that ask to be read wait for the button; the others go
  // on with what the player does.
  const bool reading = *step == GuideStep::Readouts || *step == GuideStep::Results ||
                       (*step == GuideStep::Stronger && !Shown(gameManager->alertInfo));
  if (next) next->SetActive(reading);
  // Each frame: the arrows follow what they point at, and only what moved
  // is drawn again.
  pointed_ = 0;
  PointArrows(*step);
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (arrows[i]) arrows[i]->SetActive(i < pointed_);
  if (fresh)
    for (std::size_t i = 0; i < pointed_; ++i)
      if (arrows[i]) Pulse(*arrows[i]);
}

// A few beats as a step comes, then still: the table goes quiet again while
// the player reads, and the dump lists the beats while they last.
void TableGuide::Pulse(engine::HostObject& arrow) {
  util::Motion::Get().Beat(arrow, kPulseMotion, 2 * pulseSeconds * static_cast<float>(pulseBeats), pulseBeats,
                           pulseScale - 1);
}

void TableGuide::PointArrows(GuideStep step) {
  const GameManager& table = *gameManager;
  const Player& me = *table.player;
  switch (step) {
    case GuideStep::Split: {
      for (const CardItem* slot : me.ImageCardUpList)
        if (slot && !slot->isSetData) Point(slot->host(), Side::Above);
      break;
    }
    case GuideStep::Readouts:
    case GuideStep::Stronger:
      // The seat's own readouts, also while a refused split's alert shows
      // them again: the arrows stay clear of the cards the alert is about.
      if (me.downScore) Point(me.downScore->host(), Side::Right);
      if (me.upScore) Point(me.upScore->host(), Side::Right);
      break;
    case GuideStep::Open: {
      for (const Player* seat : table.playerList)
        if (seat && seat->pLAYERTYPE == rules::PLAYERTYPE::AI && !seat->IsChecked) Point(seat->host(), Side::Below);
      break;
    }
    case GuideStep::Label: {
      const auto seat = static_cast<std::size_t>(lastOpened_);
      const Player* opened = seat < table.playerList.size() ? table.playerList[seat] : nullptr;
      if (opened && opened->descriptionText && opened->descriptionText->host().parent())
        Point(*opened->descriptionText->host().parent(), Side::Below);
      break;
    }
    case GuideStep::Results:
      if (table.gameOver && table.gameOver->totalText) Point(table.gameOver->totalText->host(), Side::Right);
      break;
  }
}

void TableGuide::Point(const engine::HostObject& target, Side side) {
  if (pointed_ >= arrows.size() || !arrows[pointed_]) return;
  engine::HostObject& arrow = *arrows[pointed_++];
  const engine::Vec3 at = target.position();
  const engine::Vec2 half = target.size() * 0.5f;
  const float reach = arrowGap + arrow.size().y / 2;  // from the target's edge to the arrow's centre
  // The arrow's picture points down; turned, it points up or to the left.
  engine::Vec3 place{at.x, at.y + half.y + reach, 0};
  float turn = 0;
  if (side == Side::Below) {
    place = {at.x, at.y - half.y - reach, 0};
    turn = 180;
  } else if (side == Side::Right) {
    place = {at.x + half.x + reach, at.y, 0};
    turn = -90;
  }
  const engine::Vec3 was = arrow.position();
  if (std::fabs(was.x - place.x) > 0.01f || std::fabs(was.y - place.y) > 0.01f) arrow.SetPosition(place);
  if (arrow.localEulerAngles().z != turn) arrow.SetLocalEulerAngles({0, 0, turn});
}

}  // namespace game
