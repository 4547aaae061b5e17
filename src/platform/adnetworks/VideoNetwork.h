#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/adnetworks/DelayedEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace adnetworks {
class AdOverlay;
}

namespace adnetworks::video_network {

enum class ShowResult { Failed, Skipped, Finished };
const char* ShowResultName(ShowResult result);

struct ShowOptions {
  // Called once, on the main thread, with how the show ended.
  std::function<void(ShowResult)> resultCallback;
};

// The simulated rewarded-video network. Once initialised it fetches a video
// for every placement the app asks about, ready a few seconds after the
// first question (auto-fill, which tests turn off to decide readiness
// themselves). A show takes the placement's video and puts a full-screen
// overlay (named NetworkVideo) on screen: "Skip" ends it skipped, after the
// countdown "Close" ends it finished, and "Fail" (NetworkVideoFail) makes it
// fail. Showing what is not ready fails.
class VideoNetwork final : public engine::FrameSystem {
 public:
  explicit VideoNetwork(engine::Engine& engine);
  ~VideoNetwork() override;

  static VideoNetwork& Get();

  bool IsSupported() const { return supported_; }
  bool IsInitialized() const { return initialized_; }
  void Initialize(std::string game_id, bool test_mode);
  // Whether the placement has a video; without a placement, whether any has.
  bool IsReady(const std::optional<std::string>& placement = std::nullopt);
  void Show(const std::optional<std::string>& placement, ShowOptions options);

  // --- steering ------------------------------------------------------------
  void SetSupported(bool supported) { supported_ = supported; }
  void SetAutoFill(bool on) { auto_fill_ = on; }
  bool autoFill() const { return auto_fill_; }
  void SetReady(const std::string& placement, bool ready);
  // Ends the show on screen with `result`; false when nothing is showing.
  bool EndShow(ShowResult result);

  // --- state ---------------------------------------------------------------
  const std::string& gameId() const { return game_id_; }
  bool testMode() const { return test_mode_; }
  int initializeCount() const { return initialize_count_; }
  const std::set<std::string>& readyPlacements() const { return ready_; }
  // The placement being shown ("" for a show without one), if any.
  const std::optional<std::string>& showing() const { return showing_; }
  int showCount() const { return show_count_; }

  void Tick(float dt) override;
  // The next video to arrive or event to fall due.
  std::optional<double> NextDue(double now) const override;

 private:
  void Finish(ShowResult result);
  void Report(std::function<void(ShowResult)> callback, ShowResult result);

  engine::Engine& engine_;
  // The network is no engine object; its delayed events watch this token.
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  bool supported_ = true;
  bool initialized_ = false;
  bool auto_fill_ = true;
  std::string game_id_;
  bool test_mode_ = false;
  int initialize_count_ = 0;
  int show_count_ = 0;
  std::set<std::string> ready_;
  std::map<std::string, double> filling_;  // placement -> when its video arrives
  std::optional<std::string> showing_;
  std::function<void(ShowResult)> show_callback_;
  engine::WeakRef<adnetworks::AdOverlay> overlay_;
  adnetworks::DelayedEvents events_;
};

}  // namespace adnetworks::video_network
