/*
 * Turns the words after `ads` on a script line into calls on the simulated ad networks. The
 * handler registered at the end picks a function by the first word, and that function fetches its
 * network from the engine as a service and makes one call on it. Words that do not fit throw
 * std::runtime_error before that call, so a mistyped command changes no setting.
 */
#include "runner/AdsCommands.h"

#include <stdexcept>

#include "ads/AdsConfig.h"
#include "platform/adnetworks/MobileAdsNetwork.h"
#include "platform/adnetworks/SimulatedAdsConfig.h"
#include "platform/adnetworks/VideoNetwork.h"
#include "platform/engine/Engine.h"
#include "runner/ScriptCommands.h"

namespace runner {
namespace {

using Args = ScriptCommands::Args;

constexpr const char* kUsage =
    "ads next-load [banner|interstitial|rewarded] ok|fail [MESSAGE] | "
    "ads video ready|unready [PLACEMENT] | ads video autofill on|off | ads video supported on|off | "
    "ads show finished|skipped|failed";

// Never returns, so the code after a failed size check is not reached and may index `args` freely.
[[noreturn]] void Usage() { throw std::runtime_error(std::string("usage: ") + kUsage); }

bool OnOff(const std::string& word) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw std::runtime_error("say 'on' or 'off', not '" + word + "'");
}

std::string JoinFrom(const Args& args, std::size_t first) {
  std::string text;
  for (std::size_t i = first; i < args.size(); ++i) text += (i > first ? " " : "") + args[i];
  return text;
}

// The kind is optional: `next-load banner fail no fill` reaches the outcome word at i = 2 and
// passes the message "no fill", while `next-load ok` reads it at i = 1 and passes an empty kind.
void NextLoad(const Args& args, engine::Engine& engine) {
  std::size_t i = 1;
  std::optional<adnetworks::mobile_ads::AdKind> kind;
  for (auto k : {adnetworks::mobile_ads::AdKind::Banner, adnetworks::mobile_ads::AdKind::Interstitial, adnetworks::mobile_ads::AdKind::RewardedVideo})
    if (args.size() > i && args[i] == adnetworks::mobile_ads::AdKindName(k)) kind = k;
  // Moved on only after the loop; a step inside it would compare the remaining kinds with the
  // following word.
  if (kind) ++i;
  if (args.size() <= i) Usage();
  adnetworks::mobile_ads::MobileAdsNetwork::LoadOutcome outcome;
  if (args[i] == "ok") {
    if (args.size() != i + 1) Usage();
  } else if (args[i] == "fail") {
    outcome.fills = false;
    outcome.message = args.size() > i + 1 ? JoinFrom(args, i + 1) : adnetworks::kDefaultFailure;
  } else {
    throw std::runtime_error("say 'ok' or 'fail', not '" + args[i] + "'");
  }
  engine.Service<adnetworks::mobile_ads::MobileAdsNetwork>().SetNextLoad(kind, outcome);
}

void Video(const Args& args, engine::Engine& engine) {
  if (args.size() < 2) Usage();
  auto& network = engine.Service<adnetworks::video_network::VideoNetwork>();
  const std::string& what = args[1];
  // The placement may be left out, so this branch checks the count itself; in the next two a wrong
  // count fails the condition and ends in Usage().
  if (what == "ready" || what == "unready") {
    if (args.size() > 3) Usage();
    network.SetReady(args.size() == 3 ? args[2] : ads::config::kVideoPlacement, what == "ready");
  } else if (what == "autofill" && args.size() == 3) {
    network.SetAutoFill(OnOff(args[2]));
  } else if (what == "supported" && args.size() == 3) {
    network.SetSupported(OnOff(args[2]));
  } else {
    Usage();
  }
}

void Show(const Args& args, engine::Engine& engine) {
  if (args.size() != 2) Usage();
  adnetworks::video_network::ShowResult result;
  if (args[1] == "finished") {
    result = adnetworks::video_network::ShowResult::Finished;
  } else if (args[1] == "skipped") {
    result = adnetworks::video_network::ShowResult::Skipped;
  } else if (args[1] == "failed") {
    result = adnetworks::video_network::ShowResult::Failed;
  } else {
    throw std::runtime_error("say 'finished', 'skipped' or 'failed', not '" + args[1] + "'");
  }
  // A false result becomes an error, so ending a video that is not there does not pass unnoticed.
  if (!engine.Service<adnetworks::video_network::VideoNetwork>().EndShow(result))
    throw std::runtime_error("no rewarded video is showing");
}

}  // namespace

void RegisterAdsCommands(ScriptCommands& commands) {
  commands.Register("ads", kUsage, [](const Args& args, CommandContext& c) {
    // Must come first, as args[0] does not exist for a bare `ads`.
    if (args.empty()) Usage();
    if (args[0] == "next-load") {
      NextLoad(args, c.engine);
    } else if (args[0] == "video") {
      Video(args, c.engine);
    } else if (args[0] == "show") {
      Show(args, c.engine);
    } else {
      Usage();
    }
  });
}

}  // namespace runner
