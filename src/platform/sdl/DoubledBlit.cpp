#include "platform/sdl/DoubledBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace sdl {
namespace {

// Sixteen bytes, four pixels, worked on at once by the compiler's own
// vectors: the same code on a PC's SSE2 and a phone's NEON.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Pixels = std::uint32_t __attribute__((vector_size(16)));
constexpr int kAtOnce = 4;

template <class V>
V Load(const std::uint8_t* at) {
  V v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <class V>
void Store(std::uint8_t* at, V v) {
  std::memcpy(at, &v, sizeof v);
}

// The mean of two bytes, rounded up, without a carry out of the byte.
template <class V>
V Mean(V a, V b) {
  return (a | b) - ((a ^ b) >> 1);
}

// Three quarters of `near` and a quarter of `far`, as two means: within a
// level of (3 near + far) / 4.
template <class V>
V Lean(V near, V far) {
  return Mean(near, Mean(near, far));
}

const std::uint8_t* Row(const SDL_Surface& s, int y) { return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch; }

}  // namespace

// A new pixel i (0 .. 2n-1) sits at (i + 0.5) / 2 - 0.5 in the picture:
// three quarters of its own picture pixel i / 2 and a quarter of the one on
// the side it leans to, the left for even i and the right for odd, the edge
// pixel standing in past the edges. Rows first, then columns.
void DrawDoubled(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, int x, int y,
                 std::vector<std::uint8_t>& scratch) {
  const int w = picture.w, h = picture.h;
  if (w <= 0 || h <= 0) return;
  SDL_Rect area{x, y, 2 * w, 2 * h}, bounds{0, 0, target.w, target.h}, seen, drawn;
  if (!SDL_IntersectRect(&area, &clip, &seen) || !SDL_IntersectRect(&seen, &bounds, &drawn)) return;
  // The picture's columns this part needs, and room for whole groups of
  // four: a row blended from two of the picture's, with its edge pixels
  // repeated one further on each side, and that row doubled.
  const int i0 = drawn.x - x, i1 = drawn.x + drawn.w - x;
  const int first = i0 / 2, last = (i1 - 1) / 2;
  const int n = last - first + 1, groups = (n + kAtOnce - 1) / kAtOnce, padded = groups * kAtOnce;
  scratch.resize(std::size_t(padded + 2 + 2 * padded) * 4);
  std::uint8_t* row = scratch.data() + 4;  // row[-1] .. row[padded]
  std::uint8_t* doubled = scratch.data() + std::size_t(padded + 2) * 4;
  const int left_edge = std::max(first - 1, 0), right_edge = std::min(last + 1, w - 1);
  for (int j = drawn.y - y; j < drawn.y + drawn.h - y; ++j) {
    const int m = j / 2;
    const std::uint8_t* a = Row(picture, m);
    const std::uint8_t* b = Row(picture, std::clamp(j % 2 == 0 ? m - 1 : m + 1, 0, h - 1));
    const int whole = n / kAtOnce * kAtOnce;
    for (int k = 0; k < whole; k += kAtOnce)
      Store(row + 4 * k, Lean(Load<Bytes>(a + 4 * (first + k)), Load<Bytes>(b + 4 * (first + k))));
    for (int k = whole; k < n; ++k)
      for (int c = 0; c < 4; ++c) row[4 * k + c] = Lean(a[4 * (first + k) + c], b[4 * (first + k) + c]);
    // The neighbours beyond the part: the picture's own, or its edge.
    for (const auto& [at, column] : {std::pair{-1, left_edge}, std::pair{n, right_edge}})
      for (int c = 0; c < 4; ++c) row[4 * at + c] = Lean(a[4 * column + c], b[4 * column + c]);
    // Up to the last group's right neighbour, so that every byte read is set.
    for (int k = n + 1; k <= padded; ++k) std::memcpy(row + 4 * k, row + 4 * n, 4);
    for (int k = 0; k < padded; k += kAtOnce) {
      const Bytes own = Load<Bytes>(row + 4 * k);
      const Pixels to_left = Pixels(Lean(own, Load<Bytes>(row + 4 * (k - 1))));
      const Pixels to_right = Pixels(Lean(own, Load<Bytes>(row + 4 * (k + 1))));
      const Pixels solid = {0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u};
      Store(doubled + 8 * k, __builtin_shufflevector(to_left, to_right, 0, 4, 1, 5) | solid);
      Store(doubled + 8 * k + 16, __builtin_shufflevector(to_left, to_right, 2, 6, 3, 7) | solid);
    }
    std::uint8_t* out = static_cast<std::uint8_t*>(target.pixels) + (y + j) * target.pitch + 4 * drawn.x;
    std::memcpy(out, doubled + 4 * (i0 - 2 * first), std::size_t(drawn.w) * 4);
  }
}

}  // namespace sdl
