#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Math.h"

// A grid of positions built from value ranges, and pairs of positions on a
// circle.
class Probability {
 public:
  // Builds nothing.
  Probability() = default;
  // The grid of every (x, y) with x from `array_1` and y from `array_2`.
  Probability(const std::vector<float>& array_1, const std::vector<float>& array_2);
  // The grid over x1..x2 and y1..y2 in steps of 0.5. With reversed bounds
  // the error is logged and no grid is built.
  Probability(float x1, float x2, float y1, float y2);

  // For x from the last value of `array_x` down to its first, in steps of
  // `between`: the two points of the circle above and below at x. An empty
  // `array_x` gives nothing; a `between` that is not positive throws
  // std::invalid_argument (the walk would never end). For an x farther than
  // `r` from the centre the y is not a number.
  static std::vector<engine::Vec3> GetPositionOnCircle(engine::Vec2 center, float r,
                                                       const std::vector<float>& array_x, float between);

  // The grid, in the order built; absent until a grid is built.
  std::optional<std::vector<engine::Vec3>> position_Collections;

 private:
  // p1, p1 + 0.5, ... up to and including the first value not below p2; no
  // array (and a log line) when p1 > p2.
  static std::optional<std::vector<float>> GenerateArrayByPoint(float p1, float p2);
  void GeneretPositionTarget(const std::vector<float>& array_1, const std::vector<float>& array_2);
  static std::vector<engine::Vec3> FindPosition(engine::Vec2 center, float r, float x);
};
