#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

namespace runner {

struct CommandContext {
  engine::Engine& engine;
  engine::HeadlessBackend& backend;
  std::ostream& out;  // dumps and other answers, one line each
};

// The game failed inside a frame that a command ran. Unlike a bad command,
// this ends the run: the engine may have stopped halfway through the frame.
class FrameFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The automation runner's commands. Each line of a script is a command name
// and its arguments separated by blanks; a handler throws std::runtime_error
// for a bad command, which the runner reports on one line and goes on. A
// FrameFailure passes through.
class ScriptCommands {
 public:
  using Args = std::vector<std::string>;
  using Handler = std::function<void(const Args&, CommandContext&)>;

  void Register(std::string name, std::string usage, Handler handler);
  // Runs one line; false once `quit` was given.
  bool Execute(const std::string& line, CommandContext& context, std::ostream& errors);
  std::string Usage() const;

  static Args Split(const std::string& line);

 private:
  struct Entry {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Entry> commands_;
};

// The built-in commands: wait, tap, key, screenshot, dump, quit.
void RegisterCoreCommands(ScriptCommands& commands);

// Runs one frame of 1/60 s; whatever the game throws in it comes out as a
// FrameFailure.
void StepFrame(engine::Engine& engine);
// Advances game time by `seconds` in frames of 1/60 s.
void AdvanceFrames(engine::Engine& engine, double seconds);

}  // namespace runner
