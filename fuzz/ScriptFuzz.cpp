// Feeds arbitrary text to the automation runner as a script: every command
// and argument form, on each of the screens, in the headless engine. No
// input may crash the program or trip the sanitizers; bad lines are errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "runner/AdsCommands.h"
#include "runner/DialogAutomation.h"
#include "runner/ScriptCommands.h"
#include "screens/Screens.h"

namespace {

// Game time is cheap but not free: a wait longer than this runs as this long,
// and a run ends after this many frames, so that one input stays quick.
constexpr double kLongestWait = 3.0;
constexpr std::uint64_t kFrameBudget = 6000;

// A `wait` of more than kLongestWait seconds, shortened; every other line as
// it came.
std::string Shortened(const std::string& line) {
  const runner::ScriptCommands::Args words = runner::ScriptCommands::Split(line);
  if (words.size() != 2 || words[0] != "wait") return line;
  char* end = nullptr;
  const double seconds = std::strtod(words[1].c_str(), &end);
  if (end == words[1].c_str() || *end != '\0' || !(seconds > kLongestWait)) return line;
  return "wait " + std::to_string(kLongestWait);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the screen and the seed.
  static const char* const kScreens[] = {"Menu", "GamePlay", "AdsTest"};
  const std::string screen = kScreens[data[0] % 3];
  const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);

  engine::HeadlessBackend backend;
  engine::EngineOptions options;
  options.seed = data[0];
  options.echo_log = false;
  engine::Engine engine(backend, std::make_unique<engine::MemoryStore>(), options);
  screens::RegisterScreens(engine);
  engine.LoadScreen(screen);
  engine.Step(0);

  runner::ScriptCommands commands;
  runner::RegisterCoreCommands(commands);
  runner::RegisterDialogCommands(commands);
  runner::RegisterAdsCommands(commands);
  // Pictures are the renderer's business and would write files wherever the
  // input says: the command's form is checked, nothing is drawn.
  commands.Register("screenshot", "screenshot FILE.png",
                    [](const runner::ScriptCommands::Args& args, runner::CommandContext&) {
                      if (args.size() != 1) throw std::runtime_error("usage: screenshot FILE.png");
                    });
  std::ostringstream out;
  std::ostringstream errors;
  runner::CommandContext context{engine, backend, out};
  std::istringstream lines(script);
  for (std::string line; engine.frameCount() < kFrameBudget && std::getline(lines, line);)
    if (!commands.Execute(Shortened(line), context, errors)) break;
  return 0;
}
