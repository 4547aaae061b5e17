/*
 * Recovers the colour and coverage of a painted layer from two opaque paintings and blends it back
 * over other pixels. TakeOverBlack must run first: it sets the region and stores the colours that
 * TakeOverWhite compares against to fill each top byte. Holds can answer true only after the
 * second, and LayOver relies on the finished pixels.
 */
#include "platform/sdl/KeptTop.h"

#include <SDL.h>

#include <algorithm>

namespace sdl {
namespace {

const std::uint32_t* Row(const SDL_Surface& s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + std::ptrdiff_t(y) * s.pitch);
}

}  // namespace

// A part that the region leaves uncut lies wholly inside it. With no parts, a matching digest is
// enough.
bool KeptTop::Holds(std::uint64_t digest, const std::vector<render::Rect>& parts) const {
  if (!whole_ || digest != digest_) return false;
  return std::all_of(parts.begin(), parts.end(),
                     [&](const render::Rect& part) { return region_.Intersect(part) == part; });
}

void KeptTop::TakeOverBlack(const SDL_Surface& target, const render::Rect& region) {
  region_ = region.Intersect({0, 0, target.w, target.h});
  // The stored top bytes are not coverage yet, so Holds must refuse until the white painting is
  // in.
  whole_ = false;
  pixels_.resize(std::size_t(std::max(0, region_.w)) * std::size_t(std::max(0, region_.h)));
  for (int y = 0; y < region_.h; ++y) {
    const std::uint32_t* from = Row(target, region_.y + y) + region_.x;
    std::copy(from, from + region_.w, pixels_.begin() + std::ptrdiff_t(y) * region_.w);
  }
}

void KeptTop::TakeOverWhite(const SDL_Surface& target, std::uint64_t digest) {
  for (int y = 0; y < region_.h; ++y) {
    const std::uint32_t* white = Row(target, region_.y + y) + region_.x;
    std::uint32_t* kept = pixels_.data() + std::ptrdiff_t(y) * region_.w;
    for (int x = 0; x < region_.w; ++x) {
      // Over white, what shows of the white is what the top leaves
      // uncovered; green, the channel with the most bits in the eye's
      // weighing, tells it.
      const int left = int((white[x] >> 8) & 0xff) - int((kept[x] >> 8) & 0xff);
      // A half-covered white pixel reads 128 over black and 255 over white: 127 is left, so its
      // coverage is 128. The clamp keeps a negative difference from overflowing the byte.
      const std::uint32_t coverage = std::uint32_t(std::clamp(255 - left, 0, 255));
      kept[x] = (coverage << 24) | (kept[x] & 0x00ffffffu);
    }
  }
  digest_ = digest;
  whole_ = true;
}

void KeptTop::LayOver(SDL_Surface& target, const render::Rect& part) const {
  const render::Rect r = part.Intersect(region_);
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = const_cast<std::uint32_t*>(Row(target, y));
    const std::uint32_t* kept = pixels_.data() + std::ptrdiff_t(y - region_.y) * region_.w - region_.x;
    for (int x = r.x; x < r.x + r.w; ++x) {
      const std::uint32_t top = kept[x], coverage = top >> 24;
      if (coverage == 0) continue;
      const std::uint32_t under = row[x];
      if (coverage == 255) {
        // Most of a panel hides what is under it.
        row[x] = (under & 0xff000000u) | (top & 0x00ffffffu);
        continue;
      }
      const std::uint32_t left = 255 - coverage;
      std::uint32_t out = under & 0xff000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        // v * left / 255, rounded, without a division.
        const std::uint32_t t = ((under >> shift) & 0xff) * left + 128;
        // The kept colour is already weighed by its coverage, so it is added as it is: 200 under
        // with 127 left gives 100, and a kept 128 makes 228.
        const std::uint32_t c = ((top >> shift) & 0xff) + ((t + (t >> 8)) >> 8);
        // A sum past 255 would carry into the next channel.
        out |= std::min(c, 255u) << shift;
      }
      row[x] = out;
    }
  }
}

void KeptTop::Drop() {
  region_ = {};
  digest_ = 0;
  whole_ = false;
  pixels_ = {};
}

}  // namespace sdl
