#include "platform/sdl/Painter.h"

#include <algorithm>
#include <set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/engine/Background.h"
#include "platform/render/Canvas.h"
#include "platform/render/PictureProvider.h"
#include "platform/sdl/FontLibrary.h"

namespace sdl {
namespace {

constexpr char kSpriteKey = 's';
constexpr char kTextKey = 't';

std::string SpriteKey(const std::string& name, const PictureOutput& output) {
  return kSpriteKey + name + '\x1f' + std::to_string(output.scale) + '\x1f' + std::to_string(output.screen.x) + 'x' +
         std::to_string(output.screen.y);
}

// Canvases and finished pixels are large and live for a moment, several at
// once on different threads. glibc raises its mmap threshold to the size of
// each such block freed, so that the next ones come from its heaps, and
// keeps that memory after they are freed: a fixed threshold gives every
// large block back to the system as soon as it is freed.
void KeepLargeBlocksOutOfTheHeaps() {
#if defined(__GLIBC__)
  static std::once_flag once;
  std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 128 * 1024); });
#endif
}

}  // namespace

Painter::Painter(FontLibrary& fonts, const render::PictureProvider& pictures, unsigned threads)
    : fonts_(fonts), pictures_(pictures), threads_(threads) {
  KeepLargeBlocksOutOfTheHeaps();
}

Painter::~Painter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

unsigned Painter::ThreadsFor(unsigned most) {
  // Without threads every picture is painted when it is first drawn.
  if (!engine::Background::Threaded()) return 0;
  const unsigned cores = std::thread::hardware_concurrency();
  return std::min(most, cores > 1 ? cores - 1 : 1u);
}

void Painter::Request(const PaintOrders& orders) {
  if (threads_ == 0 || (orders.sprites.empty() && orders.texts.empty())) return;
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& name : orders.sprites) {
      auto job = std::make_shared<Job>();
      job->sprite_name = name;
      job->sprite_output = orders.output;
      queued |= Enqueue(SpriteKey(name, orders.output), std::move(job));
    }
    for (const TextOrder& text : orders.texts) {
      auto job = std::make_shared<Job>();
      job->text = text;
      queued |= Enqueue(kTextKey + text.key(), std::move(job));
    }
    while (workers_.size() < std::min<std::size_t>(threads_, queue_.size())) workers_.emplace_back([this] { Work(); });
  }
  // Waking the painters for nothing, in every frame, would cost more than
  // the frame.
  if (queued) queued_.notify_all();
}

bool Painter::Done(const PaintOrders& orders) {
  std::lock_guard lock(mutex_);
  auto done = [&](const std::string& key) {
    const auto it = jobs_.find(key);
    return it == jobs_.end() || it->second->state == Job::State::Done;
  };
  return std::all_of(orders.sprites.begin(), orders.sprites.end(),
                     [&](const std::string& name) { return done(SpriteKey(name, orders.output)); }) &&
         std::all_of(orders.texts.begin(), orders.texts.end(),
                     [&](const TextOrder& text) { return done(kTextKey + text.key()); });
}

void Painter::PaintAhead(const PaintOrders& orders) {
  if (threads_ > 0) {
    Request(orders);
    return;
  }
  for (const std::string& name : orders.sprites) {
    auto job = std::make_shared<Job>();
    job->sprite_name = name;
    job->sprite_output = orders.output;
    std::string key = SpriteKey(name, orders.output);
    if (!Enqueue(key, job)) continue;
    // A job lives only in jobs_: one still there is this painter's, and
    // one taken meanwhile (Claim paints it at once) is gone or done.
    static_cast<void>(engine::Background::Run([this, ordered = std::weak_ptr<Job>(job), key = std::move(key)] {
      const std::shared_ptr<Job> still = ordered.lock();
      if (!still || still->state != Job::State::Queued) return;
      std::erase(queue_, key);
      still->state = Job::State::Painting;
      Run(*still);
      still->state = Job::State::Done;
    }));
  }
}

bool Painter::Enqueue(std::string key, std::shared_ptr<Job> job) {
  if (!jobs_.emplace(key, std::move(job)).second) return false;
  queue_.push_back(std::move(key));
  return true;
}

void Painter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string key = std::move(queue_.front());
    queue_.pop_front();
    auto it = jobs_.find(key);
    if (it == jobs_.end()) continue;
    const std::shared_ptr<Job> job = it->second;
    job->state = Job::State::Painting;
    lock.unlock();
    Run(*job);
    lock.lock();
    job->state = Job::State::Done;
    finished_.notify_all();
  }
}

void Painter::Run(Job& job) {
  if (job.text) job.painted_text = PaintText(fonts_, *job.text);
  else job.sprite = PaintSprite(job.sprite_name, job.sprite_output);
}

std::shared_ptr<Painter::Job> Painter::Claim(const std::string& key) {
  std::unique_lock lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) return nullptr;
  const std::shared_ptr<Job> job = it->second;
  jobs_.erase(it);
  if (job->state == Job::State::Queued) {
    // No painter has reached it: doing it here beats waiting in line.
    std::erase(queue_, key);
    lock.unlock();
    Run(*job);
    return job;
  }
  finished_.wait(lock, [&] { return job->state == Job::State::Done; });
  return job;
}

std::optional<render::Picture> Painter::TakeSprite(const std::string& name, const PictureOutput& output) {
  if (std::shared_ptr<Job> job = Claim(SpriteKey(name, output))) return std::move(job->sprite);
  return PaintSprite(name, output);
}

PaintedText Painter::TakeText(const TextOrder& order) {
  if (std::shared_ptr<Job> job = Claim(kTextKey + order.key())) return std::move(job->painted_text);
  return PaintText(fonts_, order);
}

void Painter::DropTexts() {
  std::lock_guard lock(mutex_);
  // A text being rendered finishes into nothing: its painter holds the job.
  std::erase_if(queue_, [](const std::string& key) { return key.front() == kTextKey; });
  std::erase_if(jobs_, [](const auto& entry) { return entry.first.front() == kTextKey; });
}

std::optional<render::Picture> Painter::PaintSprite(const std::string& name, const PictureOutput& output) {
  const render::PictureTarget target(output.scale, output.screen);
  return pictures_.Paint(name, fonts_);
}

render::Picture Painter::PaintMissing(const PictureOutput& output) {
  const render::PictureTarget target(output.scale, output.screen);
  return pictures_.PaintMissing(fonts_);
}

PaintOrders OrdersOf(const render::DisplayList& list, const PictureOutput& output) {
  std::set<std::string> seen;
  PaintOrders orders;
  orders.output = output;
  for (const render::Command& command : list.commands) {
    if (const auto* image = std::get_if<render::ImageCommand>(&command.what)) {
      if (seen.insert(image->sprite).second) orders.sprites.push_back(image->sprite);
    } else {
      orders.texts.push_back(TextOrder::For(std::get<render::TextCommand>(command.what), output.scale));
    }
  }
  return orders;
}

}  // namespace sdl
