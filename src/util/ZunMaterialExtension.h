/*
 * Declares float and int access to a material's properties by name. The functions are static and
 * keep no state, so the caller's material is the only thing they touch.
 */
#pragma once

#include <string_view>

#include "platform/ui/Material.h"

namespace util {

// Shortcuts for a material's shader properties.
class ZunMaterialExtension {
 public:
  static void SetFloatValues(engine::Material& _material, std::string_view property_nam, float value);
  static void SetIntValues(engine::Material& _material, std::string_view property_nam, int value);
  static int GetIntValues(const engine::Material& _material, std::string_view property_nam);
  static float GetFloatValues(const engine::Material& _material, std::string_view property_nam);
};

}  // namespace util
