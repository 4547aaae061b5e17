#pragma once

#include <cstdint>
#include <vector>

namespace render {

// Finished pixels, ARGB8888 with straight alpha, row after row.
struct ArgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace render
