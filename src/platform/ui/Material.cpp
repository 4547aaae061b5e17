/*
 * Each property holds a float or an integer in one map entry; setting it again replaces both value
 * and type, and the getters convert whichever type they find.
 */
#include "platform/ui/Material.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
int ToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact as a float and the first value past the integer range;
  // every float below it converts.
  constexpr float kTwoTo31 = 2147483648.0f;
  // Casting a float outside the integer range is undefined behaviour, so both ends are caught
  // before the cast.
  if (value >= kTwoTo31) return std::numeric_limits<int>::max();
  if (value <= -kTwoTo31) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

void Material::SetFloat(std::string_view property, float value) {
  properties_.insert_or_assign(std::string(property), Value(value));
}

void Material::SetInt(std::string_view property, int value) {
  properties_.insert_or_assign(std::string(property), Value(value));
}

float Material::GetFloat(std::string_view property) const {
  const Value* v = Find(property);
  if (!v) return 0;
  if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
  return std::get<float>(*v);
}

int Material::GetInt(std::string_view property) const {
  const Value* v = Find(property);
  if (!v) return 0;
  if (const float* f = std::get_if<float>(v)) return ToInt(*f);
  return std::get<int>(*v);
}

// Tells a property set to 0 from one never set, which the getters cannot.
bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

const Material::Value* Material::Find(std::string_view property) const {
  // The map's std::less<> compares with a string_view directly, so no temporary string is built.
  auto it = properties_.find(property);
  return it == properties_.end() ? nullptr : &it->second;
}

}  // namespace engine
