/*
 * Runs a script's lines against the engine. Execute splits a line into words, finds the handler by
 * name and prints what it throws as one error line, except for a FrameFailure, which it passes on.
 * `tap` and `drag` queue input on the backend and then step a frame, so the next line sees their
 * effect. Handlers must run frames through StepFrame or AdvanceFrames: an exception straight from
 * engine.Step would be reported as a bad command and the script would go on.
 */
#include "runner/ScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "art/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/WindowApp.h"
#include "runner/Dump.h"

namespace runner {

// A name registered again replaces the earlier entry. A handler named `quit` would not run, since
// Execute answers that word before it looks in the map.
void ScriptCommands::Register(std::string name, std::string usage, Handler handler) {
  commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

ScriptCommands::Args ScriptCommands::Split(const std::string& line) {
  // Words between blanks, as a stream reads them, without making one for
  // every line of a long script.
  Args words;
  // isspace is undefined for a negative char, which a byte of UTF-8 text can be; hence the cast.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (auto it = line.begin(); it != line.end();) {
    it = std::find_if_not(it, line.end(), blank);
    const auto end = std::find_if(it, line.end(), blank);
    // Blanks at the end of a line leave both at line.end(). Skipping that keeps empty words out,
    // which Execute relies on when it reads words[0][0].
    if (it != end) words.emplace_back(it, end);
    it = end;
  }
  return words;
}

bool ScriptCommands::Execute(const std::string& line, CommandContext& context, std::ostream& errors) {
  Args words = Split(line);
  if (words.empty() || words[0][0] == '#') return true;
  const std::string name = words[0];
  if (name == "quit") return false;
  auto it = commands_.find(name);
  if (it == commands_.end()) {
    errors << "error: unknown command '" << name << "'\n";
    return true;
  }
  // Handlers get the arguments alone: args[0] is the word after the command's name.
  words.erase(words.begin());
  try {
    it->second.handler(words, context);
  } catch (const FrameFailure&) {
    // A FrameFailure is a std::exception too, so this clause must stand before the next one, which
    // would print it and go on.
    throw;
  } catch (const std::exception& e) {
    errors << "error: " << name << ": " << e.what() << '\n';
  }
  // Also false when the app itself asked to quit, so the caller stops as it does after `quit`.
  return !context.engine.quitRequested();
}

std::string ScriptCommands::Usage() const {
  // `quit` has no entry in the map and is added by hand; the others follow sorted by name, as
  // std::map keeps them.
  std::string out = "  quit\n";
  for (const auto& [name, entry] : commands_) out += "  " + entry.usage + "\n";
  return out;
}

void StepFrame(engine::Engine& engine) {
  try {
    engine.Step(engine::HeadlessBackend::kFrame);
  } catch (const std::exception& e) {
    throw FrameFailure(e.what());
  } catch (...) {
    throw FrameFailure("an exception that is not a std::exception");
  }
}

void AdvanceFrames(engine::Engine& engine, double seconds) {
  // Rounded to the nearest frame: 0.5 s gives 30 frames, while 0.001 s is 0.06 of a frame and runs
  // none.
  const auto frames = static_cast<long>(std::llround(seconds / engine::HeadlessBackend::kFrame));
  for (long i = 0; i < frames && !engine.quitRequested(); ++i) StepFrame(engine);
}

namespace {

double ParseSeconds(const std::string& text) {
  std::size_t used = 0;
  double seconds = 0;
  try {
    seconds = std::stod(text, &used);
  } catch (const std::exception&) {
    // Words from Split are not empty, so a count of 0 cannot match the size and the test below
    // refuses the text.
    used = 0;
  }
  // stod reads as far as it can: "5s" uses 1 character of 2 and is refused. It also accepts "nan"
  // and "inf", hence isfinite.
  if (used != text.size() || !std::isfinite(seconds) || seconds < 0 || seconds > 24 * 3600)
    throw std::runtime_error("'" + text + "' is not a number of seconds from 0 to 86400");
  return seconds;
}

float ParsePixels(const std::string& text) {
  std::size_t used = 0;
  float pixels = 0;
  try {
    pixels = std::stof(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Tested as in ParseSeconds, but negative values pass, since a drag can go left as well as
  // right.
  if (used != text.size() || !std::isfinite(pixels) || std::fabs(pixels) > 10000)
    throw std::runtime_error("'" + text + "' is not a number of pixels from -10000 to 10000");
  return pixels;
}

engine::HostObject& ActiveElement(engine::Engine& engine, const std::string& name) {
  engine::HostObject* element = engine.FindObject(name);
  if (!element) throw std::runtime_error("no element named '" + name + "'");
  if (!element->activeInHierarchy()) throw std::runtime_error("element '" + name + "' is hidden");
  return *element;
}

// The centre of an element a finger could touch: a point off the screen is
// beyond every modal layer, where no player can tap.
engine::Vec2 TouchPoint(engine::Engine& engine, const std::string& name) {
  const engine::Vec2 point = engine::ScreenCenter(ActiveElement(engine, name));
  const engine::Vec2 size = engine.screenSize();
  if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
    throw std::runtime_error("'" + name + "' is off the screen");
  return point;
}

void Expect(const ScriptCommands::Args& args, std::size_t n, const char* usage) {
  if (args.size() != n) throw std::runtime_error(std::string("usage: ") + usage);
}

}  // namespace

void RegisterCoreCommands(ScriptCommands& commands) {
  commands.Register("wait", "wait SECONDS", [](const auto& args, CommandContext& c) {
    Expect(args, 1, "wait SECONDS");
    AdvanceFrames(c.engine, ParseSeconds(args[0]));
  });
  commands.Register("tap", "tap NAME", [](const auto& args, CommandContext& c) {
    Expect(args, 1, "tap NAME");
    const engine::Vec2 point = TouchPoint(c.engine, args[0]);
    engine::HostObject* element = &ActiveElement(c.engine, args[0]);
    // Judged before the frame runs: the tap may destroy what it hits (a
    // closed ad, a panel that goes away).
    engine::HostObject* hit = c.engine.eventSystem().HitTest(c.engine, point);
    bool inside = false;
    // A hit on anything inside the element counts as a hit on it, such as a label within a button,
    // so the walk goes up from what was hit.
    for (engine::HostObject* o = hit; o; o = o->parent()) inside |= (o == element);
    // When nothing is hit, the tap is still sent and no error is given.
    const bool covered = hit && !inside;
    // The name is copied now because `hit` may no longer exist after the frame.
    const std::string cover = covered ? hit->name() : "";
    c.backend.QueueTap(point);
    StepFrame(c.engine);
    // Thrown only after the frame: a covered tap is still delivered to whatever lies on top, and
    // the error tells the script so.
    if (covered) throw std::runtime_error("'" + args[0] + "' is covered by '" + cover + "'");
  });
  commands.Register("drag", "drag NAME DX DY", [](const auto& args, CommandContext& c) {
    Expect(args, 3, "drag NAME DX DY");
    const engine::Vec2 from = TouchPoint(c.engine, args[0]);
    const engine::Vec2 by{ParsePixels(args[1]), ParsePixels(args[2])};
    // In steps, as a finger moves, all within the next frame.
    constexpr int kSteps = 10;
    c.backend.QueuePointer(engine::PointerPhase::Down, from);
    // A drag by 50 moves on by 5 each time, and the tenth move lands on from + by, where the
    // finger then lifts.
    for (int i = 1; i <= kSteps; ++i) c.backend.QueuePointer(engine::PointerPhase::Move, from + by * (static_cast<float>(i) / kSteps));
    c.backend.QueuePointer(engine::PointerPhase::Up, from + by);
    StepFrame(c.engine);
  });
  commands.Register("key", "key back down|up", [](const auto& args, CommandContext& c) {
    Expect(args, 2, "key back down|up");
    if (args[0] != "back") throw std::runtime_error("unknown key '" + args[0] + "'; the only key is 'back'");
    if (args[1] != "down" && args[1] != "up") throw std::runtime_error("say 'down' or 'up', not '" + args[1] + "'");
    // No frame runs here. The key stays as set until another `key` line, and the game can see it
    // in the frames a later command runs.
    c.backend.SetBackHeld(args[1] == "down");
  });
  commands.Register("screenshot", "screenshot FILE.png", [](const auto& args, CommandContext& c) {
    Expect(args, 1, "screenshot FILE.png");
    std::string error;
    if (!sdl::WriteScreenshot(c.engine, args[0], art::Catalogue{}, &error)) throw std::runtime_error(error);
  });
  commands.Register("dump", "dump", [](const auto& args, CommandContext& c) {
    Expect(args, 0, "dump");
    // Without an indent dump() keeps the JSON on one line, and the flush lets a program reading a
    // pipe have it before the next command.
    c.out << DumpState(c.engine).dump() << '\n' << std::flush;
  });
}

}  // namespace runner
