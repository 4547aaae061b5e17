/*
 * Puts up a full-screen ad panel and runs its countdown. Open creates the host object and Build
 * fills it with texts and buttons, then starts the countdown routine; the owner sets the callbacks
 * on the returned overlay, so each is tested before it is called. Two flags join the parts: done_
 * picks the wording and is what onButton is told, and closed_ keeps button presses and countdown
 * steps from doing anything once Close has run.
 */
#include "platform/adnetworks/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace adnetworks {
namespace {

// A button with its label as its one child.
engine::HostObject& AddButton(engine::HostObject& parent, const std::string& name, engine::Vec2 size,
                              const std::string& label) {
  engine::HostObject& button = parent.CreateChild(name);
  button.SetSize(size);
  button.AddComponent<engine::Image>(engine::Sprite{}, kButtonColor);
  button.AddComponent<engine::Button>();
  engine::HostObject& text = button.CreateChild(name + "Label");
  text.SetSize(size);
  text.AddComponent<engine::Text>(label, kCountdownFontSize, kOverlayTextColor);
  return button;
}

}  // namespace

AdOverlay& AdOverlay::Open(const Options& options) {
  engine::HostObject& host = engine::CreateObject(options.name);
  engine::DontDestroyOnLoad(host);
  AdOverlay& overlay = host.AddComponent<AdOverlay>();
  overlay.Build(options);
  return overlay;
}

void AdOverlay::Build(const Options& options) {
  // Copied whole, because the countdown reads its texts from options_ long after Build has
  // returned.
  options_ = options;
  left_ = options.seconds;
  engine::HostObject& root = host();
  const engine::Vec2 screen = root.engine().screenSize();
  root.SetAnchor({0, 0});
  root.SetPivot({0, 0});
  root.SetStretch(true, true);  // the whole screen, whatever its shape, and past its edges
  // Starting one bleed before the corner and adding two to the stretched size leaves one bleed
  // over on each side: with a bleed of 10, a 400 wide screen is covered from -10 to 410.
  root.SetAnchoredPosition({-kOverlayBleed, -kOverlayBleed});
  root.SetSize({2 * kOverlayBleed, 2 * kOverlayBleed});
  // The corner buttons keep their margins from the screen's corners.
  const engine::Vec2 margin{kCloseButtonMargin.x + kOverlayBleed, kCloseButtonMargin.y + kOverlayBleed};
  root.AddComponent<engine::Image>(engine::Sprite{}, kOverlayColor);  // catches every tap below it

  engine::HostObject& title = root.CreateChild(options.name + "Title");
  title.SetSize({screen.x - 200, 120});
  title.SetAnchoredPosition({0, 120});
  title.AddComponent<engine::Text>(options.title, kTitleFontSize, kOverlayTextColor).set_bold(true);

  engine::HostObject& countdown = root.CreateChild(options.name + "Countdown");
  countdown.SetSize({screen.x - 200, 60});
  countdown.SetAnchoredPosition({0, 20});
  countdown_ = &countdown.AddComponent<engine::Text>("", kCountdownFontSize, kOverlayTextColor);

  if (options.learn_more) {
    engine::HostObject& learn = AddButton(root, options.name + "LearnMore", kLearnMoreSize, "Learn more");
    learn.SetAnchoredPosition({0, -120});
    learn.GetComponent<engine::Button>()->onClick.Add(this, [this] {
      if (!closed_ && onLearnMore) onLearnMore();
    });
  }

  if (!options.fail_button.empty()) {
    engine::HostObject& fail = AddButton(root, options.name + "Fail", kCloseButtonSize, options.fail_button);
    fail.SetAnchor({0, 1});
    fail.SetPivot({0, 1});
    fail.SetAnchoredPosition({margin.x, -margin.y});
    fail.GetComponent<engine::Button>()->onClick.Add(this, [this] {
      if (!closed_ && onFail) onFail();
    });
  }

  engine::HostObject& close = AddButton(root, options.name + "Close", kCloseButtonSize, options.button_early);
  button_label_ = close.child(0).GetComponent<engine::Text>();
  close.SetAnchor({1, 1});
  close.SetPivot({1, 1});
  close.SetAnchoredPosition({-margin.x, -margin.y});
  close.GetComponent<engine::Button>()->onClick.Add(this, [this] { PressButton(); });
  backKey_ = engine::OnBackKey(engine::BackLayer::Ad, [this] {
    PressButton();
    return true;
  });
  // Started last, since a step writes through countdown_ and button_label_, both set above.
  countdown_routine_ = engine::StartRoutine(root, [this] { return CountdownStep(); });
}

void AdOverlay::PressButton() {
  // A press does not take the overlay down by itself: the owner decides, and calls Close if it
  // should go.
  if (!closed_ && onButton) onButton(done_);
}

void AdOverlay::ShowTime() {
  if (done_) {
    countdown_->set_text(options_.countdown_done);
    button_label_->set_text(options_.button_done);
    return;
  }
  // Rounding up shows 3.5 seconds left as 4. The sliver taken off first keeps float error from
  // adding a second: 4.00005 also shows 4, not 5.
  const int whole = static_cast<int>(std::ceil(left_ - 1e-4f));
  countdown_->set_text(options_.countdown_prefix + std::to_string(whole < 0 ? 0 : whole));
}

std::optional<float> AdOverlay::CountdownStep() {
  if (closed_) return std::nullopt;
  if (left_ <= 1e-4f) {
    left_ = 0;
    // Set before ShowTime, which chooses the final texts by it. The callback comes last, when the
    // overlay is already in its finished state.
    done_ = true;
    ShowTime();
    if (onCountdownDone) onCountdownDone();
    return std::nullopt;
  }
  ShowTime();
  // The last step may be shorter than a second: from 2.5 the text reads 3, 2, 1 with waits of 1, 1
  // and 0.5.
  const float step = std::min(1.0f, left_);
  left_ -= step;
  return step;
}

void AdOverlay::Close() {
  if (closed_) return;
  // A second call returns above, so the host is destroyed once.
  closed_ = true;
  countdown_routine_.Stop();
  backKey_.Reset();
  engine::HostObject::Destroy(&host());
}

}  // namespace adnetworks
