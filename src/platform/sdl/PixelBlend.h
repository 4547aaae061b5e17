#pragma once

#include <cstdint>

namespace sdl {

// Blends two ARGB pixels, `t` of 256 parts towards `q`, all four channels at
// once: red and blue in one word, alpha and green in another.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t t) {
  const std::uint32_t s = 256 - t;
  const std::uint32_t rb = (((p & 0x00ff00ffu) * s + (q & 0x00ff00ffu) * t) >> 8) & 0x00ff00ffu;
  const std::uint32_t ag = (((p >> 8) & 0x00ff00ffu) * s + ((q >> 8) & 0x00ff00ffu) * t) & 0xff00ff00u;
  return rb | ag;
}

// An ARGB pixel multiplied by a tint (red, green, blue, alpha; 0 to 255).
inline std::uint32_t Modulate(std::uint32_t c, const unsigned char tint[4]) {
  const std::uint32_t a = (((c >> 24) & 0xff) * (tint[3] + 1u)) >> 8, r = (((c >> 16) & 0xff) * (tint[0] + 1u)) >> 8;
  const std::uint32_t g = (((c >> 8) & 0xff) * (tint[1] + 1u)) >> 8, b = ((c & 0xff) * (tint[2] + 1u)) >> 8;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// `colour` (ARGB) laid over the solid pixel `under` by its alpha: wholly
// at 255, not at all at 0. Without a branch, so that a row of them is
// blended several at once.
inline std::uint32_t Over(std::uint32_t under, std::uint32_t colour) {
  const std::uint32_t alpha = colour >> 24;
  return 0xff000000u | (Lerp(under, colour, alpha + (alpha >> 7)) & 0x00ffffffu);
}

}  // namespace sdl
