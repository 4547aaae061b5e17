#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A material's shader properties by name, each a float or an integer. A
// property that was never set reads as 0. Reading a float property as an
// integer rounds toward zero (NaN reads 0, values beyond the integer range
// the nearest end); reading an integer as a float converts it.
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value);
  float GetFloat(std::string_view property) const;
  int GetInt(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

 private:
  using Value = std::variant<float, int>;
  const Value* Find(std::string_view property) const;

  std::string name_;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
