#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/DoubledBlit.h"

namespace {

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888)
      : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  std::uint32_t& At(int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
  }
};

void FillWithNoise(Surface& picture) {
  std::uint32_t seed = 2024;
  for (int y = 0; y < picture.s->h; ++y)
    for (int x = 0; x < picture.s->w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      picture.At(x, y) = seed >> 8;
    }
}

// Each new pixel's centre lies a quarter or three quarters of the way
// between two of the picture's (191.25 of 255 rounds up to 0xc0, 63.75 to
// 0x40); past the outer centres the edge colour holds.
TEST(DoubledBlitTest, NewPixelsLieAQuarterOrThreeQuartersBetweenTheirNeighbours) {
  Surface picture(2, 1), target(4, 2, SDL_PIXELFORMAT_ARGB8888);
  picture.At(0, 0) = 0xff0000;
  picture.At(1, 0) = 0x0000ff;
  std::vector<std::uint8_t> rows;
  sdl::DrawDoubled(*target.s, SDL_Rect{0, 0, 4, 2}, *picture.s, 0, 0, rows);
  for (int y = 0; y < 2; ++y)
    EXPECT_EQ((std::vector<std::uint32_t>{target.At(0, y), target.At(1, y), target.At(2, y), target.At(3, y)}),
              (std::vector<std::uint32_t>{0xffff0000, 0xffc00040, 0xff4000c0, 0xff0000ff}));
}

// Against the blend worked out in floating point: within two levels of
// every colour, everywhere, the edges included.
TEST(DoubledBlitTest, EveryPixelIsTheBilinearBlendOfTheFourNearest) {
  constexpr int kW = 9, kH = 6;
  Surface picture(kW, kH), target(2 * kW, 2 * kH);
  FillWithNoise(picture);
  std::vector<std::uint8_t> rows;
  sdl::DrawDoubled(*target.s, SDL_Rect{0, 0, 2 * kW, 2 * kH}, *picture.s, 0, 0, rows);
  auto tap = [](int i, int size, int& i0, int& i1, float& t) {
    const float at = std::clamp((i + 0.5f) / 2 - 0.5f, 0.0f, float(size - 1));
    i0 = int(at);
    i1 = std::min(i0 + 1, size - 1);
    t = at - float(i0);
  };
  for (int y = 0; y < 2 * kH; ++y)
    for (int x = 0; x < 2 * kW; ++x) {
      int x0, x1, y0, y1;
      float tx, ty;
      tap(x, kW, x0, x1, tx);
      tap(y, kH, y0, y1, ty);
      for (int shift = 0; shift < 24; shift += 8) {
        auto c = [&](int px, int py) { return float((picture.At(px, py) >> shift) & 0xff); };
        const float want = (c(x0, y0) * (1 - tx) + c(x1, y0) * tx) * (1 - ty) + (c(x0, y1) * (1 - tx) + c(x1, y1) * tx) * ty;
        const int got = int((target.At(x, y) >> shift) & 0xff);
        ASSERT_LE(std::abs(got - int(std::lround(want))), 2) << "at " << x << ", " << y << ", bits " << shift;
      }
      ASSERT_EQ(target.At(x, y) >> 24, 0xffu) << "solid";
    }
}

// A frame redraws what changed: drawn through any cut, each pixel is the
// one the whole picture gives, nothing outside the cut or the target is
// touched, and a picture reaching past the target's edges is cut by them.
TEST(DoubledBlitTest, ACutDrawsExactlyItsPartOfTheWhole) {
  constexpr int kW = 13, kH = 8, kTarget = 24;
  constexpr std::uint32_t kBehind = 0xff123456u;
  Surface picture(kW, kH);
  FillWithNoise(picture);
  std::vector<std::uint8_t> rows;
  const struct {
    int x, y;
  } places[] = {{3, 2}, {-5, -3}, {kTarget - 10, kTarget - 7}};
  for (const auto& place : places) {
    SCOPED_TRACE("at " + std::to_string(place.x) + ", " + std::to_string(place.y));
    Surface whole(kTarget, kTarget), parts(kTarget, kTarget);
    SDL_FillRect(whole.s, nullptr, kBehind);
    SDL_FillRect(parts.s, nullptr, kBehind);
    sdl::DrawDoubled(*whole.s, SDL_Rect{-100, -100, 300, 300}, *picture.s, place.x, place.y, rows);
    // Cuts of odd sizes and places, tiling the target, one of them outside it.
    for (const SDL_Rect cut : {SDL_Rect{0, 0, 7, 24}, SDL_Rect{7, 0, 17, 5}, SDL_Rect{7, 5, 9, 19},
                               SDL_Rect{16, 5, 8, 19}, SDL_Rect{30, 30, 5, 5}})
      sdl::DrawDoubled(*parts.s, cut, *picture.s, place.x, place.y, rows);
    for (int y = 0; y < kTarget; ++y)
      for (int x = 0; x < kTarget; ++x) {
        const bool under = x >= place.x && x < place.x + 2 * kW && y >= place.y && y < place.y + 2 * kH;
        ASSERT_EQ(parts.At(x, y), whole.At(x, y)) << "at " << x << ", " << y;
        ASSERT_EQ(whole.At(x, y) == kBehind, !under) << "at " << x << ", " << y;
      }
    Surface untouched(kTarget, kTarget);
    SDL_FillRect(untouched.s, nullptr, kBehind);
    sdl::DrawDoubled(*untouched.s, SDL_Rect{1, 1, 2, 2}, *picture.s, place.x, place.y, rows);
    for (int y = 0; y < kTarget; ++y)
      for (int x = 0; x < kTarget; ++x) {
        if (x < 1 || x > 2 || y < 1 || y > 2) {
          ASSERT_EQ(untouched.At(x, y), kBehind) << "outside the cut";
        }
      }
  }
}

}  // namespace
