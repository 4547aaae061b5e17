#include "platform/sdl/TurnedBlit.h"

#include "platform/sdl/PixelBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace sdl {
namespace {

// The texel bounds and layout a row reads, in the 16.16 fixed point of the
// walk.
struct Source {
  const std::uint8_t* pixels;
  int pitch;
  std::int32_t umin, vmin, umax, vmax;
  std::int32_t xmax, ymax;  // the last column and row that may be read
};

#if defined(__x86_64__) && defined(__GNUC__)
// The span of a row drawn 1:1 and untinted, eight pixels at a time: the
// nearest texels of eight pixels are fetched at once, the solid ones
// written at once, and only those on an outline (neither solid nor clear)
// go to `one`, the one-at-a-time walk, as do the last few of the span. The
// picture is read along a slant, a texel here and one there, which this
// keeps several fetches in flight instead of one.
template <class One>
__attribute__((target("avx2"))) void WalkSolidSpan(std::uint32_t* row, int first, int last, std::int32_t u,
                                                   std::int32_t v, std::int32_t du, std::int32_t dv, const Source& s,
                                                   One&& one) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i lane_du = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du));
  const __m256i lane_dv = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv));
  const __m256i umin = _mm256_set1_epi32(s.umin), umax = _mm256_set1_epi32(s.umax);
  const __m256i vmin = _mm256_set1_epi32(s.vmin), vmax = _mm256_set1_epi32(s.vmax);
  const __m256i xmax = _mm256_set1_epi32(s.xmax), ymax = _mm256_set1_epi32(s.ymax);
  const __m256i half = _mm256_set1_epi32(32768), stride = _mm256_set1_epi32(s.pitch / 4);
  const __m256i solid = _mm256_set1_epi32(255);
  const auto* texels = reinterpret_cast<const int*>(s.pixels);
  int px = first;
  for (; px + 7 <= last; px += 8, u += 8 * du, v += 8 * dv) {
    const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(_mm256_set1_epi32(u), lane_du), umin), umax);
    const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(_mm256_set1_epi32(v), lane_dv), vmin), vmax);
    const __m256i x = _mm256_min_epi32(_mm256_srai_epi32(_mm256_add_epi32(cu, half), 16), xmax);
    const __m256i y = _mm256_min_epi32(_mm256_srai_epi32(_mm256_add_epi32(cv, half), 16), ymax);
    const __m256i colour = _mm256_i32gather_epi32(texels, _mm256_add_epi32(_mm256_mullo_epi32(y, stride), x), 4);
    const __m256i alpha = _mm256_srli_epi32(colour, 24);
    const __m256i is_solid = _mm256_cmpeq_epi32(alpha, solid);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(row + px), is_solid, colour);
    const int solid_lanes = _mm256_movemask_ps(_mm256_castsi256_ps(is_solid));
    const int clear_lanes = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())));
    if ((solid_lanes | clear_lanes) == 0xff) continue;
    for (int lane = 0; lane < 8; ++lane)
      if (!((solid_lanes | clear_lanes) >> lane & 1)) one(px + lane, u + lane * du, v + lane * dv);
  }
  for (; px <= last; ++px, u += du, v += dv) one(px, u, v);
}
#endif

}  // namespace

void DrawTurned(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface& picture, const SDL_Rect& src,
                const engine::Affine2& to_source, const engine::Vec2 corners[4], const unsigned char tint[4],
                float reach) {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, corners[i].x);
    x1 = std::max(x1, corners[i].x);
    y0 = std::min(y0, corners[i].y);
    y1 = std::max(y1, corners[i].y);
  }
  const int px0 = std::max({clip.x, 0, int(std::floor(x0))});
  const int py0 = std::max({clip.y, 0, int(std::floor(y0))});
  const int px1 = std::min({clip.x + clip.w, target.w, int(std::ceil(x1))});
  const int py1 = std::min({clip.y + clip.h, target.h, int(std::ceil(y1))});
  if (px0 >= px1 || py0 >= py1) return;

  // 16.16 fixed point along each row; sources are small, so no overflow.
  constexpr float kOne = 65536.0f;
  const std::int32_t dux = std::int32_t(to_source.ax.x * kOne), dvx = std::int32_t(to_source.ax.y * kOne);
  const std::int32_t umin = src.x * 65536, vmin = src.y * 65536;
  const std::int32_t umax = (src.x + src.w - 1) * 65536, vmax = (src.y + src.h - 1) * 65536;
  const auto* pixels = static_cast<const std::uint8_t*>(picture.pixels);
  const int pitch = picture.pitch;
  const bool plain = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  // A picture already at the size it is drawn only turns: inside it the
  // nearest texel is within half a pixel, a third of the work of four.
  const bool unit = std::fabs(std::hypot(to_source.ax.x, to_source.ax.y) - 1) < 0.02f &&
                    std::fabs(std::hypot(to_source.ay.x, to_source.ay.y) - 1) < 0.02f;
  auto texel = [&](std::int32_t x, std::int32_t y) {
    return reinterpret_cast<const std::uint32_t*>(pixels + y * pitch)[x];
  };
  const Source source{pixels, pitch, umin, vmin, umax, vmax, src.x + src.w - 1, src.y + src.h - 1};
  // Per row, only the span whose source point lies on the picture is walked.
  const float ulo = float(umin - 32768), uhi = float(umax + 32768), vlo = float(vmin - 32768), vhi = float(vmax + 32768);
  auto span = [](float start, float step, float lo, float hi, float& first, float& last) {
    if (step == 0) {
      if (start < lo || start > hi) last = -1;
      return;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, a);
    last = std::min(last, b);
  };
  // Rows are stepped from the quad's left edge whatever the clip, so that a
  // part of the screen redrawn gets the very pixels of a whole redraw.
  const int bx0 = std::max(0, int(std::floor(x0)));
  struct Row {
    std::int32_t u0, v0;  // the source point at bx0
    int k0, k1;           // the span walked, from bx0
  };
  std::vector<Row> rows;
  rows.reserve(std::size_t(py1 - py0));
  for (int py = py0; py < py1; ++py) {
    // Texel centres sit at half pixels: sample at (u - 0.5, v - 0.5).
    const engine::Vec2 start = to_source.Apply({bx0 + 0.5f, py + 0.5f});
    const float u0 = (start.x - 0.5f) * kOne, v0 = (start.y - 0.5f) * kOne;
    float first = float(px0 - bx0), last = float(px1 - bx0 - 1);
    span(u0, float(dux), ulo, uhi, first, last);
    span(v0, float(dvx), vlo, vhi, first, last);
    if (reach > 0) {
      // Where the row's source point is within the ink circle (a pixel more
      // for the filtering): |start + k * step - centre| <= radius, solved for k.
      const float du = to_source.ax.x, dv = to_source.ax.y;
      const float ou = start.x - float(picture.w) / 2, ov = start.y - float(picture.h) / 2, r = reach + 1;
      const float a = du * du + dv * dv, b = 2 * (du * ou + dv * ov), c = ou * ou + ov * ov - r * r;
      const float discriminant = b * b - 4 * a * c;
      if (a <= 0 || discriminant < 0) last = -1;
      else {
        const float root = std::sqrt(discriminant);
        first = std::max(first, (-b - root) / (2 * a));
        last = std::min(last, (-b + root) / (2 * a));
      }
    }
    rows.push_back({std::int32_t(u0), std::int32_t(v0), std::max(px0 - bx0, int(std::ceil(first))),
                    std::min(px1 - bx0 - 1, int(std::floor(last)))});
  }
  // A turned row reads the picture along a slant, a new cache line every
  // pixel or two; walking the rows a band of columns at a time keeps the
  // lines one band reads in the cache for the next row.
  constexpr int kBand = 64;
  for (int band = 0; band <= px1 - bx0; band += kBand)
    for (int py = py0; py < py1; ++py) {
      const Row& r = rows[std::size_t(py - py0)];
      const int k0 = std::max(r.k0, band), k1 = std::min(r.k1, band + kBand - 1);
      if (k0 > k1) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + py * target.pitch);
      auto pixel = [&](int px, std::int32_t u, std::int32_t v) {
        const std::int32_t cu = std::clamp(u, umin, umax), cv = std::clamp(v, vmin, vmax);
        const std::int32_t ix = cu >> 16, iy = cv >> 16;
        std::uint32_t colour = 0;
        if (unit) colour = texel(std::min((cu + 32768) >> 16, source.xmax), std::min((cv + 32768) >> 16, source.ymax));
        // The outline, where the picture fades out, is blended even when the
        // picture only turns, so that its edge stays smooth.
        if (unit && (colour >> 24) == 0) return;
        if (!unit || (colour >> 24) != 255) {
          const std::uint32_t fx = std::uint32_t(cu & 0xffff) >> 8, fy = std::uint32_t(cv & 0xffff) >> 8;
          const std::int32_t nx = std::min(ix + 1, source.xmax), ny = std::min(iy + 1, source.ymax);
          colour = Lerp(Lerp(texel(ix, iy), texel(nx, iy), fx), Lerp(texel(ix, ny), texel(nx, ny), fx), fy);
        }
        if (!plain) colour = Modulate(colour, tint);
        const std::uint32_t alpha = colour >> 24;
        if (alpha == 0) return;
        row[px] = Over(row[px], colour);
      };
      const std::int32_t u = r.u0 + dux * k0, v = r.v0 + dvx * k0;
#if defined(__x86_64__) && defined(__GNUC__)
      if (unit && plain && avx2) {
        WalkSolidSpan(row, bx0 + k0, bx0 + k1, u, v, dux, dvx, source, pixel);
        continue;
      }
#endif
      std::int32_t pu = u, pv = v;
      for (int px = bx0 + k0; px <= bx0 + k1; ++px, pu += dux, pv += dvx) pixel(px, pu, pv);
    }
}

}  // namespace sdl
