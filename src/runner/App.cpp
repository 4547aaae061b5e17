#include "runner/App.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "runner/DialogAutomation.h"
#include "runner/ScriptCommands.h"
#include "runner/StoreSetup.h"
#include "screens/Screens.h"

namespace runner {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Five Card Table"};
  cli.add_flag("--headless", options.headless, "run without a window (automation and tests)");
  cli.add_option("--seed", options.seed, "seed every random draw, so that the run can be repeated");
  cli.add_option("--data-dir", options.data_dir, "folder of the saved game (default: the user's data folder)");
  cli.add_option("--script", options.script, "automation commands to run (default: standard input)")
      ->check(CLI::ExistingFile);
  cli.add_option("--screen", options.screen, "screen to open on");
  cli.add_option("--stake", options.stake, "choose stake level L (0 to 8) as its stake button would, e.g. with --screen GamePlay")
      ->check(CLI::Range(0, app::GameData::kStakeLevelCount - 1));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

namespace {

// What a stake button does once its money check has passed, short of loading
// the table.
void ChooseStake(int level) { app::GameData::Instane().SetMoneyPlay(level); }

}  // namespace

int RunHeadless(const AppOptions& options, std::istream& commands, std::ostream& out, std::ostream& errors) {
  engine::HeadlessBackend backend;
  engine::EngineOptions engine_options;
  engine_options.seed = options.seed;
  const std::string data_dir = options.data_dir.empty() ? engine::files::DefaultDataDir() : options.data_dir;
  engine::OpenedStore opened = OpenGameStore(data_dir);
  engine::Engine engine(backend, std::move(opened.store), engine_options);
  for (const std::string& line : opened.log_lines) engine.log().Write(line);
  screens::RegisterScreens(engine);
  if (!engine.HasScreen(options.screen)) {
    errors << "error: no screen named '" << options.screen << "'\n";
    return 2;
  }
  if (options.stake) ChooseStake(*options.stake);
  engine.LoadScreen(options.screen);
  engine.Step(0);  // applies the load at the first switch point

  ScriptCommands script;
  RegisterCoreCommands(script);
  RegisterDialogCommands(script);
  CommandContext context{engine, backend, out};
  for (std::string line; !engine.quitRequested() && std::getline(commands, line);)
    if (!script.Execute(line, context, errors)) break;
  return 0;
}

int Main(int argc, char** argv) {
  AppOptions options;
  if (auto status = ParseOptions(argc, argv, options)) return *status;
  if (!options.headless)
    std::cerr << "This build has no window yet; running headless. Type automation commands, or 'quit'.\n";
  if (options.script.empty()) return RunHeadless(options, std::cin, std::cout, std::cerr);
  std::ifstream script(options.script);
  return RunHeadless(options, script, std::cout, std::cerr);
}

}  // namespace runner
