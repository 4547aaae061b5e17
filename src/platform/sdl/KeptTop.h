#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Geometry.h"

struct SDL_Surface;

namespace sdl {

// What the still top of a frame's list (a dim layer and a panel over a
// turning wheel) paints over a part of the screen, kept with its coverage
// so that each frame paints only what lies under it and lays this over,
// instead of painting every text and picture of the panel again.
//
// It is taken from two paintings of the top alone over the same part of a
// surface without an alpha channel of its own (a window's): one over black,
// which gives the colour as already weighed by its coverage, and one over
// white, where the coverage shows as how much white is left.
class KeptTop {
 public:
  // Whether it holds the top `digest` over all of `parts`.
  bool Holds(std::uint64_t digest, const std::vector<render::Rect>& parts) const;
  // The part it holds; empty when it holds nothing.
  const render::Rect& region() const { return region_; }
  std::uint64_t digest() const { return digest_; }

  // Takes `region` of `target` with the top painted over black, then over
  // white: it then holds the top `digest` there. Both surfaces are 32-bit,
  // the colour in the low three bytes.
  void TakeOverBlack(const SDL_Surface& target, const render::Rect& region);
  void TakeOverWhite(const SDL_Surface& target, std::uint64_t digest);
  // Lays what it holds over `part` of `target` (within its region).
  void LayOver(SDL_Surface& target, const render::Rect& part) const;
  void Drop();

 private:
  render::Rect region_{};
  std::uint64_t digest_ = 0;
  bool whole_ = false;  // both paintings taken
  std::vector<std::uint32_t> pixels_;  // the region's, coverage in the top byte
};

}  // namespace sdl
