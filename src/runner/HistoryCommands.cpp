/*
 * Adds the script command that starts a replay of a kept game, turning a bad number into the
 * std::runtime_error that handlers use for a bad command.
 */
#include "runner/HistoryCommands.h"

#include <limits>
#include <stdexcept>

#include "game/GameReplay.h"
#include "runner/OptionChecks.h"

namespace runner {

void RegisterHistoryCommands(ScriptCommands& commands) {
  commands.Register("replay", "replay N", [](const auto& args, CommandContext&) {
    if (args.size() != 1) throw std::runtime_error("usage: replay N");
    std::int64_t number = 0;
    try {
      number = static_cast<std::int64_t>(ParseDecimal(args[0]));
    } catch (const std::invalid_argument&) {
      throw std::runtime_error("'" + args[0] + "' is not a game's number");
    }
    // ParseDecimal reads an unsigned 64-bit number, so one past the signed maximum, such as
    // 9223372036854775808, turns negative in the cast and is caught here.
    if (number < 0) throw std::runtime_error("'" + args[0] + "' is not a game's number");
    try {
      // The table loads at the end of the next frame, as after a tap.
      game::GameReplay::Start(number);
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(e.what());
    }
  });
}

}  // namespace runner
