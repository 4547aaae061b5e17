#include "runner/App.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "app/GameData.h"
#include "app/GameSystem.h"
#include "app/KeptGames.h"
#include "art/Catalogue.h"
#include "audio/SoundBank.h"
#include "game/GameReplay.h"
#include "game/SplitHints.h"
#include "platform/engine/Background.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/WindowApp.h"
#include "runner/AdsCommands.h"
#include "runner/DialogAutomation.h"
#include "runner/HistoryCommands.h"
#include "runner/HistoryExport.h"
#include "runner/OptionChecks.h"
#include "runner/ScriptCommands.h"
#include "runner/StoreSetup.h"
#include "screens/Screens.h"

namespace runner {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Five Card Table"};
  std::string seed;
  std::string stake;
  cli.add_flag("--headless", options.headless, "run without a window (automation and tests)");
  CLI::Option* seed_option =
      cli.add_option("--seed", seed, "seed every random draw, so that the run can be repeated (0 to 2^64-1)")
          ->check(DecimalUpTo(std::numeric_limits<std::uint64_t>::max()));
  cli.add_option("--data-dir", options.data_dir, "folder of the saved game (default: the user's data folder)")
      ->check(NotEmpty("a folder"));
  cli.add_option("--script", options.script, "automation commands to run (default: standard input)")
      ->check(CLI::ExistingFile);
  cli.add_option("--screen", options.screen, "screen to open on");
  cli.add_option("--screenshot", options.screenshot,
                 "write the picture to this PNG file and end (headless: after the script, or after 1 s of game time)");
  std::string size;
  CLI::Option* size_option =
      cli.add_option("--size", size,
                     "headless: lay out and draw as a window of WxH device pixels would, screenshots at that size")
          ->check(PixelSizeText());
  CLI::Option* stake_option =
      cli.add_option("--stake", stake,
                     "choose stake level L (0 to 8) as its stake button would, e.g. with --screen GamePlay")
          ->check(DecimalUpTo(app::GameData::kStakeLevelCount - 1));
  std::string speed;
  cli.add_option("--speed", speed,
                 "pace of the animations: normal, fast or off (default: off headless, the saved setting in a window)")
      ->check(CLI::IsMember({"normal", "fast", "off"}));
  std::string replay;
  CLI::Option* replay_option =
      cli.add_option("--replay", replay, "deal kept game N again on the table, moving no money")
          ->check(DecimalUpTo(std::numeric_limits<std::int64_t>::max()));
  cli.add_option("--export-history", options.export_history, "write every kept game to FILE.csv, a row each, and end")
      ->check(NotEmpty("a file"));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help is an answer; anything else is a usage error, which ends with 2.
    const int status = cli.exit(e);
    return status == 0 ? 0 : kUsageError;
  }
  if (seed_option->count() != 0) options.seed = ParseDecimal(seed);
  if (size_option->count() != 0) {
    if (!options.headless) {
      std::cerr << "error: --size draws headless; a window draws at its own size\n";
      return kUsageError;
    }
    const PixelSize pixels = ParsePixelSize(size);
    options.size = std::pair{pixels.width, pixels.height};
  }
  if (stake_option->count() != 0) options.stake = static_cast<int>(ParseDecimal(stake));
  if (util::MotionSpeed pace; util::ParseMotionSpeed(speed, pace)) options.speed = pace;
  if (replay_option->count() != 0) options.replay = static_cast<std::int64_t>(ParseDecimal(replay));
  return std::nullopt;
}

namespace {

// What a stake button does once its money check has passed, short of loading
// the table: the level is stored and eight times its stake becomes the money
// the table asks for before each game.
void ChooseStake(int level) {
  app::GameData& data = app::GameData::Instane();
  GameSystem::Instane().money_target =
      data.moneyPlay[static_cast<std::size_t>(level)] * app::GameData::kStakeEntryMultiple;
  data.SetMoneyPlay(level);
}

// The engine on `backend` with the saved game and the screens, the opening
// screen queued; null (and the error told) when that screen does not exist.
std::unique_ptr<engine::Engine> StartEngine(engine::Backend& backend, const AppOptions& options, std::ostream& errors) {
  engine::EngineOptions engine_options;
  engine_options.seed = options.seed;
  const std::string data_dir = options.data_dir.empty() ? engine::files::DefaultDataDir() : options.data_dir;
  store::OpenedStore opened = OpenGameStore(data_dir);
  store::GameHistory* history = opened.store.get();
  auto engine = std::make_unique<engine::Engine>(backend, std::move(opened.store), engine_options);
  app::KeptGames::Use(*engine, history);
  for (const std::string& line : opened.log_lines) engine->log().Write(line);
  screens::RegisterScreens(*engine);
  if (!engine->HasScreen(options.screen)) {
    errors << "error: no screen named '" << options.screen << "'\n";
    return nullptr;
  }
  if (options.stake) ChooseStake(*options.stake);
  if (options.replay) {
    if (const std::string problem = game::GameReplay::Problem(*options.replay); !problem.empty()) {
      errors << "error: --replay: " << problem << '\n';
      return nullptr;
    }
    game::GameReplay::Start(*options.replay);
  } else {
    engine->LoadScreen(options.screen);
  }
  return engine;
}

}  // namespace

int RunHeadless(const AppOptions& options, std::istream& commands, std::ostream& out, std::ostream& errors) {
  engine::HeadlessBackend backend;
  std::unique_ptr<engine::Engine> started = StartEngine(backend, options, errors);
  if (!started) return kUsageError;
  engine::Engine& engine = *started;
  if (options.size) engine.SetOutputSize(options.size->first, options.size->second);
  // Off unless asked: every end state at once, as the scripts expect.
  engine.Service<util::Motion>().SetSpeed(options.speed.value_or(util::MotionSpeed::Off));
  engine.Step(0);  // applies the load at the first switch point

  ScriptCommands script;
  RegisterCoreCommands(script);
  RegisterDialogCommands(script);
  RegisterAdsCommands(script);
  RegisterHistoryCommands(script);
  CommandContext context{engine, backend, out};
  for (std::string line; !engine.quitRequested() && std::getline(commands, line);)
    if (!script.Execute(line, context, errors)) break;
  if (!options.screenshot.empty()) {
    std::string error;
    if (!sdl::WriteScreenshot(engine, options.screenshot, art::Catalogue{}, &error)) {
      errors << "error: screenshot: " << error << '\n';
      return 1;
    }
  }
  return 0;
}

int RunWindow(const AppOptions& options, std::ostream& errors) {
  // The sounds are synthesised aside once the first picture is up, a sound
  // at a time, so that neither it nor the first sound asked for (the first
  // dealt card's, a tenth of a second later) waits for them.
  // In the page the window's loop outlives this call: it holds the sounds'
  // work through its callback, and the pictures live as long as the program.
  auto sounds = std::make_shared<std::future<bool>>();
  static const art::Catalogue pictures{};
  std::unique_ptr<sdl::WindowApp> window;
  try {
    window = std::make_unique<sdl::WindowApp>(pictures);
  } catch (const std::exception& e) {
    errors << "error: " << e.what() << '\n';
    return 1;
  }
  std::string no_window;
  std::unique_ptr<engine::Engine> engine = window->Open(
      [&](engine::Backend& backend) {
        std::unique_ptr<engine::Engine> started = StartEngine(backend, options, errors);
        if (!started) return started;
        started->Service<util::Motion>().SetSpeed(options.speed.value_or(app::GameData::Instane().MotionSpeed()));
        // Hints come when ready, never holding up a frame.
        started->Service<game::SplitHints>().SetPace(game::SplitHints::Pace::kRealTime);
        return started;
      },
      no_window);
  if (!engine) return kUsageError;
  if (!no_window.empty()) {
    errors << "error: " << no_window << " (use --headless to run without a window)\n";
    return 1;
  }
  return window->Run(*engine, sdl::WindowRunOptions{options.screenshot, [sounds] {
                       *sounds = engine::Background::RunInPieces([]() -> std::optional<bool> {
                         if (!audio::SoundBank::Get().MakeSome()) return std::nullopt;
                         return true;
                       });
                     }});
}

int Main(int argc, char** argv) {
  AppOptions options;
  if (auto status = ParseOptions(argc, argv, options)) return *status;
  if (!options.export_history.empty()) {
    const std::string data_dir = options.data_dir.empty() ? engine::files::DefaultDataDir() : options.data_dir;
    return ExportHistory(data_dir, options.export_history, std::cout, std::cerr);
  }
  if (!options.headless) return RunWindow(options, std::cerr);
  if (options.script.empty() && !options.screenshot.empty()) {
    // A picture of the opening screen, once it has had a second to settle.
    std::istringstream settle("wait 1\n");
    return RunHeadless(options, settle, std::cout, std::cerr);
  }
  if (options.script.empty()) return RunHeadless(options, std::cin, std::cout, std::cerr);
  std::ifstream script(options.script);
  return RunHeadless(options, script, std::cout, std::cerr);
}

}  // namespace runner
