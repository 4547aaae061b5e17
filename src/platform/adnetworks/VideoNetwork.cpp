/*
 * Tracks which placements hold a video, which are still fetching one, and the single show on
 * screen. Asking IsReady starts a fetch, Tick moves the arrived video to ready_, and Show takes it
 * from there. However a show ends, it passes through Finish, and results reach the caller through
 * Report and the delayed queue, never inside the call itself.
 */
#include "platform/adnetworks/VideoNetwork.h"

#include "platform/adnetworks/AdOverlay.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/engine/DueTime.h"

namespace adnetworks::video_network {

const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: return "failed";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Finished: return "finished";
  }
  return "?";
}

VideoNetwork::VideoNetwork(engine::Engine& engine) : engine_(engine) {}

VideoNetwork::~VideoNetwork() = default;

VideoNetwork& VideoNetwork::Get() { return engine::Engine::Current().Service<VideoNetwork>(); }

void VideoNetwork::Initialize(std::string game_id, bool test_mode) {
  if (!supported_) return;
  game_id_ = std::move(game_id);
  test_mode_ = test_mode;
  initialized_ = true;
  ++initialize_count_;
}

// This question has a side effect: the first one for a named placement starts its fetch. Asked at
// time 10, the video is due at 13, and asking again at 11 does not move that. Asking without a
// placement starts nothing.
bool VideoNetwork::IsReady(const std::optional<std::string>& placement) {
  if (!initialized_) return false;
  if (!placement) return !ready_.empty();
  if (ready_.count(*placement)) return true;
  if (auto_fill_ && !filling_.count(*placement))
    filling_[*placement] = engine_.time() + adnetworks::kVideoFillSeconds;
  return false;
}

void VideoNetwork::SetReady(const std::string& placement, bool ready) {
  // Drops a fetch under way, so that its arrival cannot overturn the readiness set here.
  filling_.erase(placement);
  if (ready) {
    ready_.insert(placement);
  } else {
    ready_.erase(placement);
  }
}

void VideoNetwork::Show(const std::optional<std::string>& placement, ShowOptions options) {
  const bool ready = initialized_ && (placement ? ready_.count(*placement) != 0 : !ready_.empty());
  if (!ready || showing_) {
    // The refused caller's own callback goes out directly; show_callback_ still belongs to the
    // show that may be running.
    Report(std::move(options.resultCallback), ShowResult::Failed);
    return;
  }
  // The set is sorted, so a show without a placement takes the first by name: of "coins" and
  // "lives", "coins".
  const std::string shown = placement ? *placement : *ready_.begin();
  ready_.erase(shown);
  showing_ = shown;
  show_callback_ = std::move(options.resultCallback);
  ++show_count_;
  adnetworks::AdOverlay& overlay = adnetworks::AdOverlay::Open({
      .name = "NetworkVideo",
      .title = "Test Video: " + shown,
      .seconds = adnetworks::kNetworkVideoSeconds,
      .countdown_prefix = "Video ends in ",
      .countdown_done = "Video finished",
      .button_early = "Skip",
      .button_done = "Close",
      .learn_more = false,
      .fail_button = "Fail",
  });
  // The overlay dies before the network (objects go before services), so
  // these need no weak binding.
  overlay.onButton = [this](bool done) { Finish(done ? ShowResult::Finished : ShowResult::Skipped); };
  overlay.onFail = [this] { Finish(ShowResult::Failed); };
  overlay_ = &overlay;
}

bool VideoNetwork::EndShow(ShowResult result) {
  if (!showing_) return false;
  Finish(result);
  return true;
}

// Clears the show before its result is queued, so a callback that calls Show again is not refused
// because of the old one.
void VideoNetwork::Finish(ShowResult result) {
  if (adnetworks::AdOverlay* overlay = overlay_.get()) overlay->Close();
  overlay_.reset();
  showing_.reset();
  Report(std::move(show_callback_), result);
  show_callback_ = nullptr;
}

void VideoNetwork::Report(std::function<void(ShowResult)> callback, ShowResult result) {
  if (!callback) return;
  events_.Schedule(engine_.time() + adnetworks::kEventSeconds, life_,
                   [callback = std::move(callback), result] { callback(result); });
}

std::optional<double> VideoNetwork::NextDue(double /*now*/) const {
  std::optional<double> due = events_.nextDue();
  for (const auto& [placement, at] : filling_)
    if (!due || at < *due) due = at;
  return due;
}

void VideoNetwork::Tick(float /*dt*/) {
  const double now = engine_.time();
  for (auto it = filling_.begin(); it != filling_.end();) {
    // A fetch that falls due while auto-fill is off is dropped without making the placement ready.
    if (it->second <= now + engine::kDueSlack) {
      if (auto_fill_) ready_.insert(it->first);
      it = filling_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs after the arrivals, so a callback that asks IsReady sees videos that came in on this same
  // tick.
  events_.RunDue(now);
}

}  // namespace adnetworks::video_network
