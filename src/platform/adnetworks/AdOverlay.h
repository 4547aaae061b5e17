#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/BackKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class Text;
}  // namespace engine

namespace adnetworks {

// A full-screen ad on top of everything: a title, a countdown and one button
// that a person (or the `tap` command) presses. The button reads
// `button_early` while the countdown runs and `button_done` after it; the
// owner learns which through `onButton`. A second button stands for the ad
// itself: tapping it leaves the app for the advertiser. The back key, while
// no dialog is up, presses the close button. An overlay may offer
// a third button that makes the ad fail, so that a person can try that path.
//
// Element names: NAME (the overlay), NAMEClose, NAMECountdown, NAMELearnMore,
// NAMEFail.
class AdOverlay final : public engine::Component {
 public:
  struct Options {
    std::string name;
    std::string title;
    float seconds = 5;
    std::string countdown_prefix;  // followed by the whole seconds left
    std::string countdown_done;
    std::string button_early;
    std::string button_done;
    bool learn_more = true;   // whether the ad can be tapped
    std::string fail_button;  // empty: no such button
  };

  // Opens an overlay under the persistent root; its host lives until Close.
  static AdOverlay& Open(const Options& options);

  // The callbacks run on the main thread; owners bind them to a weak handle.
  std::function<void(bool countdown_done)> onButton;
  std::function<void()> onCountdownDone;
  std::function<void()> onLearnMore;
  std::function<void()> onFail;

  // Removes the overlay at the frame's switch point; callbacks stop at once.
  void Close();

 private:
  void Build(const Options& options);
  // The close (or skip) button, tapped or reached by the back key.
  void PressButton();
  // One step a second, as a timed routine, so that a backend that sleeps
  // while nothing moves wakes for each.
  std::optional<float> CountdownStep();
  void ShowTime();

  Options options_;
  float left_ = 0;
  bool done_ = false;
  bool closed_ = false;
  engine::RoutineHandle countdown_routine_;
  engine::BackSubscription backKey_;
  engine::Text* countdown_ = nullptr;
  engine::Text* button_label_ = nullptr;
};

}  // namespace adnetworks
