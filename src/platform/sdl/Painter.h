#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/TextPainting.h"
#include "platform/sdl/art/Canvas.h"

namespace engine {
class Engine;
}

namespace sdl {

class FontLibrary;

// What an image without a sprite shows, and what an unknown name shows.
inline constexpr const char* kPlainPanelSprite = "#plain panel";
inline constexpr const char* kFallbackSprite = "#fallback";

// A picture painted and ready to upload. `border` > 0: nine-slice, that many
// pixels kept at each edge; `density`: pixels per logical pixel.
struct PaintedSprite {
  art::ArgbImage image;
  float border = 0;
  float density = 1;
  bool opaque = false;  // every pixel solid: drawn without blending
};

// What a screen shows that has to be painted before it can be drawn.
struct PaintOrders {
  std::vector<std::string> sprites;  // sprite names
  std::vector<TextOrder> texts;
};

// Paints the game's pictures and renders its texts, on other cores when
// asked ahead: what a screen shows is ordered before its first frame (while
// the window opens, or before the frame that shows a new screen or panel),
// so that the frame waits for the slowest piece instead of for all of them
// in a row. Painting touches no renderer, so it may run before one exists.
class Painter {
 public:
  // `threads`: how many painters run at most; 0 paints everything on the
  // thread that asks.
  Painter(FontLibrary& fonts, unsigned threads);
  // Waits for what is being painted and drops what was not started.
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts on each order not already asked for.
  void Request(const PaintOrders& orders);
  // The picture of `name`: an ordered one when it is ready (waiting while
  // it is being painted, painting it here when no painter took it yet), else
  // painted now. Nothing for a name without a picture.
  std::optional<PaintedSprite> TakeSprite(const std::string& name);
  // The same for a text.
  PaintedText TakeText(const TextOrder& order);
  // Drops the texts ordered but not taken: they changed before they were
  // drawn.
  void DropTexts();

  // Paints `name` on this thread, whether or not it was ordered.
  std::optional<PaintedSprite> PaintSprite(const std::string& name);

  // How many painters to run on this machine: the cores but one (the main
  // thread's), within `most`.
  static unsigned ThreadsFor(unsigned most);

 private:
  struct Job {
    enum class State { Queued, Painting, Done } state = State::Queued;
    std::optional<TextOrder> text;  // none: a sprite, named by the key
    std::optional<PaintedSprite> sprite;
    PaintedText painted_text;
  };
  // False when `key` is already ordered.
  bool Enqueue(std::string key, std::optional<TextOrder> text);
  void Work();
  void Run(const std::string& key, Job& job);
  // The job of `key` once it is done and no longer listed; none when it was
  // never ordered. A job no painter took yet is done here.
  std::shared_ptr<Job> Claim(const std::string& key);

  FontLibrary& fonts_;
  const unsigned threads_;
  std::mutex mutex_;
  std::condition_variable queued_;    // for the painters
  std::condition_variable finished_;  // for those waiting to take a job
  std::map<std::string, std::shared_ptr<Job>> jobs_;  // by key: "s" + name, "t" + text key
  std::deque<std::string> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // started at the first order
};

// What the engine's active elements show now that has to be painted: each
// sprite name once, in the order they are drawn, and each text.
PaintOrders ShownOrders(engine::Engine& engine, float scale);

}  // namespace sdl
