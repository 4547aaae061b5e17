// The page's automation hook: page.js gives it to tests as
// window.fivecard.command(line) and window.fivecard.rect(name) when the
// address asks for automation. The commands are the headless runner's, on
// the running page: a tap is a real touch at the element's place, handled
// in the next frame, and time is the page's own (page.js waits for `wait`).
#include <SDL.h>
#include <emscripten.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/HostObject.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/web/PageKeys.h"
#include "runner/Dump.h"
#include "runner/ScriptCommands.h"

namespace runner {
namespace {

sdl::SdlBackend& Window(engine::Engine& engine) {
  auto* window = dynamic_cast<sdl::SdlBackend*>(&engine.backend());
  if (!window) throw std::runtime_error("the page has no window");
  return *window;
}

const engine::HostObject& Shown(engine::Engine& engine, const std::string& name) {
  const engine::HostObject* element = engine.FindObject(name);
  if (!element) throw std::runtime_error("no element named '" + name + "'");
  if (!element->activeInHierarchy()) throw std::runtime_error("element '" + name + "' is hidden");
  return *element;
}

// The element's rectangle on the page, in CSS pixels of the canvas.
nlohmann::json PageRect(engine::Engine& engine, const std::string& name) {
  const engine::HostObject& element = Shown(engine, name);
  const engine::Vec2 min = element.rectMin();
  const engine::Vec2 size = element.size();
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const engine::Vec2 corner : {min, engine::Vec2{min.x + size.x, min.y}, engine::Vec2{min.x, min.y + size.y}, min + size}) {
    // Logical (y up) to device pixels (y down), then to the window's units.
    const engine::ScreenFit& fit = engine.screenFit();
    const engine::Vec2 device = fit.ToDevice(element.worldTransform().Apply(corner));
    const engine::Vec2 window = Window(engine).WindowSize();
    const engine::Vec2 at{device.x * window.x / fit.output.x, device.y * window.y / fit.output.y};
    left = std::fmin(left, at.x);
    top = std::fmin(top, at.y);
    right = std::fmax(right, at.x);
    bottom = std::fmax(bottom, at.y);
  }
  return {{"x", left}, {"y", top}, {"width", right - left}, {"height", bottom - top}};
}

void PushFinger(Uint32 type, engine::Vec2 at, engine::Vec2 window) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = 1;
  event.tfinger.x = at.x / window.x;
  event.tfinger.y = at.y / window.y;
  event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  SDL_PushEvent(&event);
}

std::string Run(const std::string& line) {
  ScriptCommands::Args args = ScriptCommands::Split(line);
  if (args.empty()) return "";
  engine::Engine& engine = engine::Engine::Current();
  const std::string name = args[0];
  args.erase(args.begin());
  if (name == "dump" && args.empty()) return DumpState(engine).dump();
  if (name == "tap" && args.size() == 1) {
    const nlohmann::json rect = PageRect(engine, args[0]);
    const engine::Vec2 center{rect["x"].get<float>() + rect["width"].get<float>() / 2,
                              rect["y"].get<float>() + rect["height"].get<float>() / 2};
    const engine::Vec2 window = Window(engine).WindowSize();
    if (center.x < 0 || center.y < 0 || center.x > window.x || center.y > window.y)
      throw std::runtime_error("'" + args[0] + "' is off the screen");
    PushFinger(SDL_FINGERDOWN, center, window);
    PushFinger(SDL_FINGERUP, center, window);
    return "";
  }
  if (name == "key" && args.size() == 2 && args[0] == "back" && (args[1] == "down" || args[1] == "up")) {
    sdl::PushBackKey(args[1] == "down");
    return "";
  }
  throw std::runtime_error("the page takes: tap NAME, key back down|up, dump, wait SECONDS");
}

thread_local std::string answer;

}  // namespace
}  // namespace runner

// One command; what it prints, or its error line ("error: ...").
extern "C" EMSCRIPTEN_KEEPALIVE const char* fivecard_command(const char* line) {
  try {
    runner::answer = runner::Run(line);
  } catch (const std::exception& e) {
    runner::answer = std::string("error: ") + e.what();
  }
  return runner::answer.c_str();
}

// The element's place on the page as JSON ({x, y, width, height} in CSS
// pixels), or an error line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fivecard_rect(const char* name) {
  try {
    runner::answer = runner::PageRect(engine::Engine::Current(), name).dump();
  } catch (const std::exception& e) {
    runner::answer = std::string("error: ") + e.what();
  }
  return runner::answer.c_str();
}
