/*
 * Counts a money text from the amount it reads now to a new one. The static Show looks for a
 * readout on the text's host and hands the amount to it; each step of the count goes through
 * Write, which keeps shown_ equal to the text.
 */
#include "app/MoneyReadout.h"

#include <cmath>

#include "audio/AudioConfig.h"
#include "audio/AudioSystem.h"
#include "platform/engine/HostObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"
#include "util/AnimationConstants.h"
#include "util/MoneyFormat.h"
#include "util/Motion.h"

namespace app {

void MoneyReadout::Show(engine::Text& text, std::int64_t money) {
  if (MoneyReadout* readout = text.host().GetComponent<MoneyReadout>())
    readout->Show(money);
  else
    text.set_text(util::MoneyDisplay(money));
}

void MoneyReadout::Show(std::int64_t money) {
  if (!shown_) {
    Write(money);
    return;
  }
  // Taken from the last step written, so an amount arriving in mid-count continues from the number
  // on screen.
  const std::int64_t from = *shown_;
  if (from == money) {
    // Still there while counting elsewhere: stop where it stands.
    util::Motion::Get().Finish(host());
    // Written after Finish, so that this amount stands whatever the ended count wrote.
    Write(money);
    return;
  }
  if (money > from) audio::AudioSystem::Instance().PlayVoice(audio::config::kCoin);
  namespace c = util::anim::count;
  util::Motion::Get().Play(host(), "count", {c::kTime}, engine::BindWeak(this, [this, from, money](float p) {
                             const double eased = tween::Evaluate(c::kEase, p);
                             // From 1000 to 3000 with eased at 0.25 this writes 1000 + 500 = 1500;
                             // a loss gives a negative difference and counts down.
                             Write(from + std::llround(double(money - from) * eased));
                           }));
}

void MoneyReadout::Write(std::int64_t money) {
  shown_ = money;
  if (auto* text = host().GetComponent<engine::Text>()) text->set_text(util::MoneyDisplay(money));
}

}  // namespace app
