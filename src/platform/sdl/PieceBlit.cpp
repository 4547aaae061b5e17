#include "platform/sdl/PieceBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/sdl/PixelBlend.h"

namespace sdl {
namespace {

std::uint32_t* RowOf(SDL_Surface& s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + std::ptrdiff_t(y) * s.pitch);
}

// Where each of `count` destination pixels from `first` lands among `size`
// source pixels from `from`, stretched over `length` destination pixels
// from `start`: the source pixel before it and how far (of 256) towards
// the next, as a linear filter reads them.
struct Tap {
  int at, next;
  std::uint32_t towards;
};
void Taps(int start, int length, int from, int size, int first, int count, std::vector<Tap>& taps) {
  taps.resize(std::size_t(std::max(0, count)));
  // 16.16 fixed point: pixel centres sit at half pixels on both sides.
  const std::int64_t step = (std::int64_t(size) << 16) / length;
  for (int k = 0; k < count; ++k) {
    const std::int64_t d = first + k - start;
    std::int64_t u = ((2 * d + 1) * step) / 2 - 32768;
    u = std::clamp<std::int64_t>(u, 0, std::int64_t(size - 1) << 16);
    const int i = int(u >> 16);
    taps[std::size_t(k)] = {from + i, from + std::min(i + 1, size - 1), std::uint32_t(u & 0xffff) >> 8};
  }
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
// Where the processor has them, the rows are blended eight pixels at a time.
// Not under ThreadSanitizer: the dynamic loader runs the clones' resolvers
// before its runtime is up, and the program dies before main.
#define FIVECARD_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define FIVECARD_WIDE
#endif

FIVECARD_WIDE void FillBlended(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& at, std::uint32_t colour,
                 const unsigned char tint[4]) {
  const std::uint32_t c = Modulate(colour, tint);
  if ((c >> 24) == 0) return;
  const int x0 = std::max({at.x, clip.x, 0}), x1 = std::min({at.x + at.w, clip.x + clip.w, target.w});
  const int y0 = std::max({at.y, clip.y, 0}), y1 = std::min({at.y + at.h, clip.y + clip.h, target.h});
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = RowOf(target, y);
    if ((c >> 24) == 255) std::fill(row + x0, row + x1, c);
    else
      for (int x = x0; x < x1; ++x) row[x] = Over(row[x], c);
  }
}

FIVECARD_WIDE void StretchBlended(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& src,
                    const SDL_Rect& at, const unsigned char tint[4]) {
  const int x0 = std::max({at.x, clip.x, 0}), x1 = std::min({at.x + at.w, clip.x + clip.w, target.w});
  const int y0 = std::max({at.y, clip.y, 0}), y1 = std::min({at.y + at.h, clip.y + clip.h, target.h});
  if (x0 >= x1 || y0 >= y1 || src.w <= 0 || src.h <= 0) return;
  const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  thread_local std::vector<Tap> columns, rows;
  Taps(at.x, at.w, src.x, src.w, x0, x1 - x0, columns);
  Taps(at.y, at.h, src.y, src.h, y0, y1 - y0, rows);
  const auto* pixels = static_cast<const std::uint8_t*>(picture.pixels);
  auto source_row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(y) * picture.pitch); };
  if (at.w == src.w && at.h == src.h) {
    // At its own size: each pixel is its own, nothing to mix.
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* __restrict from = source_row(src.y + y - at.y) + src.x - at.x;
      std::uint32_t* __restrict row = RowOf(target, y);
      if (plain)
        for (int x = x0; x < x1; ++x) row[x] = Over(row[x], from[x]);
      else
        for (int x = x0; x < x1; ++x) row[x] = Over(row[x], Modulate(from[x], tint));
    }
    return;
  }
  // Each source row a destination row reads is stretched across once (a
  // piece's few rows, where it grows), and each destination row mixes two
  // of those: both passes read and write in a line.
  const int width = x1 - x0;
  thread_local std::vector<std::uint32_t> across[2];
  int held[2] = {-1, -1};
  auto stretched = [&](int y, int keep) -> const std::uint32_t* {
    for (int i = 0; i < 2; ++i)
      if (held[i] == y) return across[i].data();
    const int i = held[0] == keep ? 1 : 0;
    held[i] = y;
    across[i].resize(std::size_t(width));
    const std::uint32_t* from = source_row(y);
    for (int k = 0; k < width; ++k) {
      const Tap& c = columns[std::size_t(k)];
      across[i][std::size_t(k)] = Lerp(from[c.at], from[c.next], c.towards);
    }
    return across[i].data();
  };
  for (int y = y0; y < y1; ++y) {
    const Tap& r = rows[std::size_t(y - y0)];
    const std::uint32_t* __restrict above = stretched(r.at, r.next);
    const std::uint32_t* __restrict below = stretched(r.next, r.at);
    std::uint32_t* __restrict row = RowOf(target, y) + x0;
    const std::uint32_t towards = r.towards;
    // Apart, so that each loop is one straight run the compiler widens.
    if (plain)
      for (int k = 0; k < width; ++k) row[k] = Over(row[k], Lerp(above[k], below[k], towards));
    else
      for (int k = 0; k < width; ++k) row[k] = Over(row[k], Modulate(Lerp(above[k], below[k], towards), tint));
  }
}

}  // namespace sdl
