/*
 * Forwards each call to the material with the name and value unchanged. Nothing is checked or
 * cached here, so the material alone decides what an unknown name or a property of another type
 * does.
 */
#include "util/ZunMaterialExtension.h"

namespace util {

void ZunMaterialExtension::SetFloatValues(engine::Material& _material, std::string_view property_nam, float value) {
  _material.SetFloat(property_nam, value);
}

void ZunMaterialExtension::SetIntValues(engine::Material& _material, std::string_view property_nam, int value) {
  _material.SetInt(property_nam, value);
}

int ZunMaterialExtension::GetIntValues(const engine::Material& _material, std::string_view property_nam) {
  return _material.GetInt(property_nam);
}

float ZunMaterialExtension::GetFloatValues(const engine::Material& _material, std::string_view property_nam) {
  return _material.GetFloat(property_nam);
}

}  // namespace util
