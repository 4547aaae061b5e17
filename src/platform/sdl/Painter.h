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

#include "platform/render/DisplayList.h"
#include "platform/render/Picture.h"
#include "platform/sdl/TextPainting.h"

namespace render {
class PictureProvider;
}

namespace sdl {

class FontLibrary;

// What pictures are painted for: `scale` output pixels per logical pixel,
// and the logical screen's size, whose shape a backdrop takes.
struct PictureOutput {
  float scale = 1;
  engine::Vec2 screen = engine::kLogicalScreenSize;
  bool operator==(const PictureOutput&) const = default;
};

// What a screen shows that has to be painted before it can be drawn.
struct PaintOrders {
  std::vector<std::string> sprites;  // sprite names
  PictureOutput output;              // the sprites'
  std::vector<TextOrder> texts;
};

// Paints the pictures (by the provider) and renders the texts, on other cores when
// asked ahead: what a screen shows is ordered before its first frame (while
// the window opens, or before the frame that shows a new screen or panel),
// so that the frame waits for the slowest piece instead of for all of them
// in a row. Painting touches no renderer, so it may run before one exists.
class Painter {
 public:
  // `threads`: how many painters run at most; 0 paints everything on the
  // thread that asks.
  Painter(FontLibrary& fonts, const render::PictureProvider& pictures, unsigned threads);
  // Waits for what is being painted and drops what was not started.
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Whether there are painters: without, what a frame shows is painted on
  // the thread that draws it.
  bool threaded() const { return threads_ > 0; }
  // Starts on each order not already asked for.
  void Request(const PaintOrders& orders);
  // Whether every one of `orders` that was asked for is painted, so that
  // taking it waits for nothing.
  bool Done(const PaintOrders& orders);
  // The same for pictures a later frame shows: with painters as Request
  // does; without, each in a piece of the work that waits between frames
  // (engine::Background), one picture to a piece.
  void PaintAhead(const PaintOrders& orders);
  // The picture of `name` painted for `output`: an ordered one when it is
  // ready (waiting while it is being painted, painting it here when no
  // painter took it yet), else painted now. Nothing for a name without a
  // picture.
  std::optional<render::Picture> TakeSprite(const std::string& name, const PictureOutput& output);
  // The same for a text.
  PaintedText TakeText(const TextOrder& order);
  // Drops the texts ordered but not taken: they changed before they were
  // drawn.
  void DropTexts();

  // Paints `name` on this thread, whether or not it was ordered: its
  // canvases hold `output.scale` pixels per unit, so that a picture drawn
  // one unit per logical pixel has the output's pixels.
  std::optional<render::Picture> PaintSprite(const std::string& name, const PictureOutput& output);
  // What a name without a picture shows, painted on this thread.
  render::Picture PaintMissing(const PictureOutput& output);

  // How many painters to run on this machine: the cores but one (the main
  // thread's), within `most`.
  static unsigned ThreadsFor(unsigned most);

 private:
  struct Job {
    enum class State { Queued, Painting, Done } state = State::Queued;
    std::optional<TextOrder> text;  // none: a sprite, named by the key
    std::string sprite_name;
    PictureOutput sprite_output;
    std::optional<render::Picture> sprite;
    PaintedText painted_text;
  };
  // False when `key` is already ordered.
  bool Enqueue(std::string key, std::shared_ptr<Job> job);
  void Work();
  void Run(Job& job);
  // The job of `key` once it is done and no longer listed; none when it was
  // never ordered. A job no painter took yet is done here.
  std::shared_ptr<Job> Claim(const std::string& key);

  FontLibrary& fonts_;
  const render::PictureProvider& pictures_;
  const unsigned threads_;
  std::mutex mutex_;
  std::condition_variable queued_;    // for the painters
  std::condition_variable finished_;  // for those waiting to take a job
  std::map<std::string, std::shared_ptr<Job>> jobs_;  // by key: SpriteKey, "t" + text key
  std::deque<std::string> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // started at the first order
};

// What a display list shows that has to be painted, for `output`: each
// sprite name once, in the order they are drawn (clear images too, so that
// a fade-in finds its picture ready), and each text.
PaintOrders OrdersOf(const render::DisplayList& list, const PictureOutput& output);

}  // namespace sdl
