/*
 * Shows the how-to-play pages one at a time and moves between them. Taps and swipes both go
 * through Turn, which ignores a step past either end, and then ShowPage, which sets page_ and
 * brings the title, number and arrows in line with it. Opening calls ShowPage directly, so it
 * plays no page-turn click.
 */
#include "game/RulesPanel.h"

#include <algorithm>
#include <cmath>

#include "app/MenuConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/HostObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "util/ZunAnimationButtonExtension.h"

namespace game {

void RulesPanel::Open(engine::HostObject& button) {
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  // As the menu's other round buttons: the panel once the button has bobbed.
  util::ZunAnimationButtonExtension::AnimationBobblePlay(button,
                                                         engine::BindWeak(this, [this] { host().SetActive(true); }));
}

void RulesPanel::Opened() {
  dragged_ = {};
  ShowPage(0);
}

void RulesPanel::Next() { Turn(page_ + 1); }
void RulesPanel::Previous() { Turn(page_ - 1); }

void RulesPanel::OnEndDrag() {
  const float dx = dragged_.x;
  // Cleared before the distance test, so that a drag too short to turn a page adds nothing to the
  // next one.
  dragged_ = {};
  // The finger pulls the page: to the left for the next one.
  if (std::fabs(dx) < swipe) return;
  Turn(dx < 0 ? page_ + 1 : page_ - 1);
}

void RulesPanel::Turn(int page) {
  const int last = static_cast<int>(pages.size()) - 1;
  if (page < 0 || page > last) return;  // the first and the last page stay
  audio::AudioSystem::Instance().PlayVoice(app::menu_config::kClickSound);
  ShowPage(page);
}

void RulesPanel::ShowPage(int page) {
  const int count = static_cast<int>(pages.size());
  // With no pages count - 1 is -1; the inner max lifts the upper bound to 0, since std::clamp
  // needs its bounds in order.
  page_ = std::clamp(page, 0, std::max(0, count - 1));
  for (int i = 0; i < count; ++i)
    if (pages[static_cast<std::size_t>(i)]) pages[static_cast<std::size_t>(i)]->SetActive(i == page_);
  if (title && static_cast<std::size_t>(page_) < titles.size()) title->set_text(titles[static_cast<std::size_t>(page_)]);
  if (number) number->set_text(std::to_string(page_ + 1) + "/" + std::to_string(count));
  if (previous) previous->SetActive(page_ > 0);
  if (next) next->SetActive(page_ < count - 1);
}

}  // namespace game
