#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sdl/TurnedBlit.h"

namespace {

using engine::Affine2;
using engine::Vec2;

std::uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// A picture turned by a quarter turn lands texel for texel: each pixel of
// the target under it is exactly the texel its centre maps to, in every
// position of a row (whatever the width, not only in whole groups of
// pixels), clear texels leave the target as it was and half-clear ones
// blend into it.
TEST(TurnedBlitTest, QuarterTurnsLandTexelForTexel) {
  constexpr int kWidth = 37, kHeight = 23, kTarget = 80;
  constexpr std::uint32_t kBehind = 0xff102030u;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(picture && target);
  std::uint32_t seed = 12345;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t alpha = x == 5 ? 0 : x == 9 ? 0x80 : 0xff;  // a clear column and a half-clear one
      At(picture, x, y) = (alpha << 24) | (seed >> 8);
    }
  const unsigned char plain[4] = {255, 255, 255, 255};
  const SDL_Rect all{0, 0, kTarget, kTarget}, whole{0, 0, kWidth, kHeight};
  // The picture's centre on the target, where the pixel centres meet its
  // texel centres at any quarter turn.
  const Vec2 centre{41.5f, 38.5f};
  for (int quarter = 0; quarter < 4; ++quarter) {
    SCOPED_TRACE("quarter turns: " + std::to_string(quarter));
    SDL_FillRect(target, nullptr, kBehind);
    // Target pixels to the picture's, turning about the two centres.
    const float c = std::round(std::cos(quarter * 1.5707964f)), s = std::round(std::sin(quarter * 1.5707964f));
    const Affine2 turn{{0, 0}, {c, -s}, {s, c}};
    const Vec2 moved = turn.Apply(centre);
    const Affine2 to_source{{kWidth / 2.0f - moved.x, kHeight / 2.0f - moved.y}, turn.ax, turn.ay};
    Affine2 to_target;
    ASSERT_TRUE(to_source.Invert(to_target));
    const Vec2 corners[4] = {to_target.Apply({0, 0}), to_target.Apply({float(kWidth), 0}),
                             to_target.Apply({0, float(kHeight)}), to_target.Apply({float(kWidth), float(kHeight)})};
    sdl::DrawTurned(*target, all, *picture, whole, to_source, corners, plain);

    int covered = 0;
    for (int y = 0; y < kTarget; ++y)
      for (int x = 0; x < kTarget; ++x) {
        const Vec2 p = to_source.Apply({x + 0.5f, y + 0.5f});
        const bool inside = p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight;
        const std::uint32_t got = At(target, x, y);
        if (!inside) {
          ASSERT_EQ(got, kBehind) << x << "," << y << " lies outside the picture";
          continue;
        }
        ++covered;
        const std::uint32_t texel = At(picture, int(p.x), int(p.y));
        const std::uint32_t alpha = texel >> 24;
        if (alpha == 0xff) {
          ASSERT_EQ(got, texel) << x << "," << y;
        } else if (alpha == 0) {
          ASSERT_EQ(got, kBehind) << x << "," << y;
        } else {
          for (int shift : {0, 8, 16}) {
            const int want = (int((kBehind >> shift) & 0xff) + int((texel >> shift) & 0xff)) / 2;
            ASSERT_NEAR(int((got >> shift) & 0xff), want, 2) << x << "," << y;
          }
        }
      }
    EXPECT_EQ(covered, kWidth * kHeight);
  }
  SDL_FreeSurface(target);
  SDL_FreeSurface(picture);
}

}  // namespace
