#include "util/Probability.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"

namespace {
constexpr float kGridStep = 0.5f;
}

Probability::Probability(const std::vector<float>& array_1, const std::vector<float>& array_2) {
  GeneretPositionTarget(array_1, array_2);
}

Probability::Probability(float x1, float x2, float y1, float y2) {
  const auto xs = GenerateArrayByPoint(x1, x2);
  const auto ys = GenerateArrayByPoint(y1, y2);
  if (xs && ys) GeneretPositionTarget(*xs, *ys);
}

std::optional<std::vector<float>> Probability::GenerateArrayByPoint(float p1, float p2) {
  if (!std::isfinite(p1) || !std::isfinite(p2)) {
    // An endless bound would make an endless array.
    throw std::invalid_argument("a range needs finite bounds, got " + std::to_string(p1) + " and " +
                                std::to_string(p2));
  }
  if (p1 > p2) {
    engine::LogLine("can not convert . becuase your value p1 is bigger p2 . please check again !");
    return std::nullopt;
  }
  std::vector<float> values;
  // Each value from its own count rather than by adding up steps, so that
  // rounding does not pile up along a long range.
  for (double i = 0;; ++i) {
    const float value = p1 + static_cast<float>(i * kGridStep);
    values.push_back(value);
    if (!(value < p2)) break;
  }
  return values;
}

void Probability::GeneretPositionTarget(const std::vector<float>& array_1, const std::vector<float>& array_2) {
  if (!position_Collections) position_Collections.emplace();
  position_Collections->reserve(position_Collections->size() + array_1.size() * array_2.size());
  for (const float x : array_1)
    for (const float y : array_2) position_Collections->push_back({x, y, 0});
}

std::vector<engine::Vec3> Probability::FindPosition(engine::Vec2 center, float r, float x) {
  const float dx = x - center.x;
  const float h = std::sqrt(r * r - dx * dx);
  const float y = std::fabs(center.y + h);
  return {{x, y, 0}, {x, -y, 0}};
}

std::vector<engine::Vec3> Probability::GetPositionOnCircle(engine::Vec2 center, float r,
                                                           const std::vector<float>& array_x, float between) {
  if (!(between > 0)) {
    throw std::invalid_argument("the step between circle positions must be positive, got " +
                                std::to_string(between));
  }
  std::vector<engine::Vec3> result;
  if (array_x.empty()) return result;
  const double first = array_x.front();
  const double last = array_x.back();
  // x from its own count rather than by repeated subtraction: with a step
  // below the float spacing of x, subtracting would leave x where it was.
  for (double i = 0;; ++i) {
    const double x = last - i * between;
    if (!(x >= first)) break;
    for (const engine::Vec3& p : FindPosition(center, r, static_cast<float>(x))) result.push_back(p);
  }
  return result;
}
