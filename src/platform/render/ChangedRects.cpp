#include "platform/render/ChangedRects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace render {
namespace {

// At most this many parts are drawn, each a pass over the list: more are
// merged, the pair that costs least first. More than nine tenths of the
// screen, and the whole screen is drawn: one pass costs less than many.
constexpr std::size_t kMostParts = 6;

// FNV-1a over the values that decide a command's pixels.
class Digest {
 public:
  Digest& Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  Digest& Add(const std::string& s) { return Add(s.size()).Bytes(s.data(), s.size()); }
  Digest& Add(std::size_t n) { return Bytes(&n, sizeof n); }
  Digest& Add(bool b) { return Add(std::size_t(b)); }
  // Exactly: a position a hair across a pixel's edge is drawn a pixel
  // further, so no step is too small to be a change.
  Digest& Add(float value) {
    if (value == 0) value = 0;  // -0 is drawn as 0
    return Bytes(&value, sizeof value);
  }
  Digest& Add(engine::Vec2 v) { return Add(v.x).Add(v.y); }
  Digest& Add(const engine::Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  Digest& Add(const Box& b) { return Add(b.x0).Add(b.y0).Add(b.x1).Add(b.y1); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// Where the rectangle (min, size) lands on the screen: three of its corners,
// which fix the other.
void AddPlace(Digest& d, const engine::Affine2& t, engine::Vec2 min, engine::Vec2 size) {
  d.Add(t.Apply(min)).Add(t.Apply({min.x + size.x, min.y})).Add(t.Apply({min.x, min.y + size.y}));
}

std::uint64_t DigestOf(const Command& command, std::size_t order) {
  Digest d;
  d.Add(order).Add(command.clip);
  if (const auto* image = std::get_if<ImageCommand>(&command.what)) {
    AddPlace(d, image->transform, image->min, image->size);
    return d.Add(image->sprite).Add(image->min).Add(image->size).Add(image->tint).value();
  }
  const auto& text = std::get<TextCommand>(command.what);
  AddPlace(d, text.transform, text.at, text.extent);
  return d.Add(text.text)
      .Add(text.font_size)
      .Add(text.bold)
      .Add(std::size_t(text.align))
      .Add(text.size)
      .Add(text.at)
      .Add(text.extent)
      .Add(text.colour)
      .value();
}

// The digests of the shown commands, sorted, and the commands they are of
// with their places in the list.
struct Shown {
  struct Entry {
    std::uint64_t digest;
    const Command* command;
    std::size_t order;
  };
  std::vector<std::uint64_t> sorted;
  std::vector<Entry> commands;
  bool Has(std::uint64_t digest) const { return std::binary_search(sorted.begin(), sorted.end(), digest); }
};

Shown ShownIn(const DisplayList& list) {
  Shown shown;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const Command& command = list.commands[i];
    if (!command.shown()) continue;
    const std::uint64_t digest = DigestOf(command, i);
    shown.sorted.push_back(digest);
    shown.commands.push_back({digest, &command, i});
  }
  std::sort(shown.sorted.begin(), shown.sorted.end());
  return shown;
}

// The command's place on the screen (y down), widened for the filtered edge.
Rect Mark(const Box& bounds, float screen_height) {
  const float top = screen_height - bounds.y1, bottom = screen_height - bounds.y0;
  return {int(std::floor(bounds.x0)) - 2, int(std::floor(top)) - 2, int(std::ceil(bounds.x1 - bounds.x0)) + 4,
          int(std::ceil(bottom - top)) + 4};
}

// Parts that share a pixel become one, until none do: a pixel is drawn
// in one part only (what is laid over the parts would be laid twice).
void MergeOverlapping(std::vector<Rect>& parts) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < parts.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < parts.size() && !merged; ++j)
        if (parts[i].Overlaps(parts[j])) {
          parts[i] = parts[i].Union(parts[j]);
          parts.erase(parts.begin() + std::ptrdiff_t(j));
          merged = true;
        }
  }
}

// The two parts whose union adds the least area that neither held become
// one: a few cards turning in the seats far apart stay a few small parts
// rather than the whole screen.
void MergeCheapestPair(std::vector<Rect>& parts) {
  std::size_t best_i = 0, best_j = 1;
  long best = -1;
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const long added = parts[i].Union(parts[j]).area() - parts[i].area() - parts[j].area();
      if (best < 0 || added < best) best = added, best_i = i, best_j = j;
    }
  parts[best_i] = parts[best_i].Union(parts[best_j]);
  parts.erase(parts.begin() + std::ptrdiff_t(best_j));
}

}  // namespace

Rect SolidPixels(const Box& covers, float screen_height) {
  const int left = int(std::ceil(covers.x0)), right = int(std::floor(covers.x1));
  const int top = int(std::ceil(screen_height - covers.y1)), bottom = int(std::floor(screen_height - covers.y0));
  return {left, top, right - left, bottom - top};
}

void AddOutside(const Rect& from, const Rect& cut, std::vector<Rect>& to) {
  if (!from.Overlaps(cut)) {
    to.push_back(from);
    return;
  }
  const Rect in = from.Intersect(cut);
  const Rect parts[4] = {{from.x, from.y, from.w, in.y - from.y},
                         {from.x, in.y + in.h, from.w, from.y + from.h - in.y - in.h},
                         {from.x, in.y, in.x - from.x, in.h},
                         {in.x + in.w, in.y, from.x + from.w - in.x - in.w, in.h}};
  for (const Rect& part : parts)
    if (!part.empty()) to.push_back(part);
}

StillTop StillTopOf(const DisplayList& before, const DisplayList& after) {
  const Shown old_shown = ShownIn(before);
  StillTop top{after.commands.size(), 0};
  Digest digest;
  for (std::size_t i = after.commands.size(); i-- > 0;) {
    const Command& command = after.commands[i];
    if (!command.shown()) {
      top.from = i;
      continue;
    }
    const std::uint64_t d = DigestOf(command, i);
    if (!old_shown.Has(d)) break;
    digest.Bytes(&d, sizeof d);
    top.from = i;
  }
  if (top.from < after.commands.size()) top.digest = digest.Add(top.from).value();
  return top;
}

std::vector<Rect> ChangedRects(const DisplayList& before, const DisplayList& after) {
  const Shown old_shown = ShownIn(before), new_shown = ShownIn(after);
  const float height = after.screen.y;
  // What is hidden in both pictures under a command that is the same in
  // both shows no change: the same place in both lists, so above the same
  // commands. Of a change under it only what shows beside it is drawn (of
  // the wheel turning under a still panel, the strips above and below it;
  // of the table under a full-screen ad, nothing).
  std::vector<std::pair<std::size_t, Rect>> hiding;
  for (const Shown::Entry& e : new_shown.commands)
    if (!e.command->covers.empty() && old_shown.Has(e.digest))
      hiding.emplace_back(e.order, SolidPixels(e.command->covers, height));
  std::vector<Rect> dirty, cut;
  auto changed = [&](const Shown::Entry& e, float screen_height) {
    const std::size_t first = dirty.size();
    dirty.push_back(Mark(e.command->bounds, screen_height));
    for (const auto& [order, hidden] : hiding) {
      if (order <= e.order) continue;
      cut.clear();
      for (std::size_t i = first; i < dirty.size(); ++i) AddOutside(dirty[i], hidden, cut);
      dirty.resize(first);
      dirty.insert(dirty.end(), cut.begin(), cut.end());
    }
  };
  for (const Shown::Entry& e : new_shown.commands)
    if (!old_shown.Has(e.digest)) changed(e, height);
  for (const Shown::Entry& e : old_shown.commands)
    if (!new_shown.Has(e.digest)) changed(e, before.screen.y);
  if (dirty.empty()) return dirty;
  const Rect screen{0, 0, int(after.screen.x), int(height)};
  for (Rect& r : dirty) r = r.Intersect(screen);
  std::erase_if(dirty, [](const Rect& r) { return r.empty(); });
  MergeOverlapping(dirty);
  while (dirty.size() > kMostParts) {
    MergeCheapestPair(dirty);
    MergeOverlapping(dirty);
  }
  long area = 0;
  for (const Rect& r : dirty) area += r.area();
  if (area * 10 > screen.area() * 9) dirty = {screen};
  return dirty;
}

}  // namespace render
