// The yardstick the window's figures are read against: a bare SDL2 program
// with none of the game in it.
//
//   bare_window turn   a 1280x720 window that clears and redraws a turning
//                      540x540 picture (the menu's wheel's size and speed)
//                      in every frame, through SDL's renderer
//                      (SDL_RENDER_DRIVER picks it, as for the game), paced
//                      to 60 frames a second: the naive way to draw the menu.
//   bare_window first  a 1280x720 window that fills its own picture once
//                      (no OpenGL, as the game's software path) and then
//                      waits: the least a software window costs to show.
//
// Both print "first frame presented" on stderr when the first picture is
// shown, and run until closed or killed.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPicture = 540;
constexpr double kDegreesPerSecond = 12;
constexpr double kFrame = 1.0 / 60;

// A round picture of sixteen segments with a soft edge, as plain as can be.
SDL_Texture* MakeWheel(SDL_Renderer* renderer) {
  std::vector<std::uint32_t> pixels(std::size_t(kPicture) * kPicture);
  const double m = kPicture / 2.0;
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x) {
      const double dx = x + 0.5 - m, dy = y + 0.5 - m, r = std::hypot(dx, dy);
      const double edge = std::clamp(m - r, 0.0, 1.0);
      const int segment = int((std::atan2(dy, dx) + M_PI) / (2 * M_PI) * 16);
      const std::uint32_t rgb = segment % 2 ? 0xd42b2b : 0x2b2b6e;
      pixels[std::size_t(y) * kPicture + std::size_t(x)] = (std::uint32_t(edge * 255) << 24) | rgb;
    }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPicture, kPicture);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kPicture * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

bool Closed() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) return true;
  return false;
}

int Turn(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::fprintf(stderr, "drawing with %s\n", info.name);
  SDL_Texture* wheel = MakeWheel(renderer);
  if (!wheel) return 1;
  const double frequency = double(SDL_GetPerformanceFrequency());
  const double start = double(SDL_GetPerformanceCounter()) / frequency;
  double next = start;
  bool first = true;
  while (!Closed()) {
    const double now = double(SDL_GetPerformanceCounter()) / frequency;
    const SDL_Rect at{(kWidth - kPicture) / 2, (kHeight - kPicture) / 2, kPicture, kPicture};
    SDL_SetRenderDrawColor(renderer, 20, 60, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyEx(renderer, wheel, nullptr, &at, -std::fmod((now - start) * kDegreesPerSecond, 360.0), nullptr,
                     SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
    if (first) std::fprintf(stderr, "first frame presented\n");
    first = false;
    // The display does not pace a virtual screen: the program does.
    next += kFrame;
    const double after = double(SDL_GetPerformanceCounter()) / frequency;
    if (next > after) SDL_Delay(Uint32((next - after) * 1000));
    else next = after;
  }
  SDL_DestroyTexture(wheel);
  SDL_DestroyRenderer(renderer);
  return 0;
}

int First(SDL_Window* window) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) {
    std::fprintf(stderr, "no window picture: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 20, 60, 40));
  SDL_UpdateWindowSurface(window);
  std::fprintf(stderr, "first frame presented\n");
  SDL_Event event;
  while (SDL_WaitEvent(&event))
    if (event.type == SDL_QUIT) break;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool turn = argc > 1 && std::strcmp(argv[1], "turn") == 0;
  const bool first = argc > 1 && std::strcmp(argv[1], "first") == 0;
  if (!turn && !first) {
    std::fprintf(stderr, "usage: %s turn|first\n", argv[0]);
    return 2;
  }
  // As the game: a window's own picture is shown without OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  const int status = turn ? Turn(window) : First(window);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
