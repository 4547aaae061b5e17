/*
 * Checks that material properties, stored by name, read back as float or int whichever way they
 * were set. One material serves all the cases, so properties must also not disturb each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "util/ZunMaterialExtension.h"

namespace {

using Ext = util::ZunMaterialExtension;

TEST(ZunMaterialExtensionTest, PropertiesReadBackAsSetAndConvertSafely) {
  struct Case {
    std::string name;
    bool as_int;  // set with SetIntValues, else SetFloatValues
    float value;
    float read_float;
    int read_int;
  };
  // Reading a float as an int cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. Values beyond
  // int's range, such as 1e20, stop at its limits.
  const Case cases[] = {
      {"_Glow", false, 0.25f, 0.25f, 0},
      {"_Fill", false, 2.9f, 2.9f, 2},
      {"_Tilt", false, -2.9f, -2.9f, -2},
      {"_Count", true, 7, 7.0f, 7},
      {"_Huge", false, 1e20f, 1e20f, INT_MAX},
      {"_Tiny", false, -1e20f, -1e20f, INT_MIN},
  };
  engine::Material material("card");
  for (const Case& c : cases) {
    if (c.as_int) {
      Ext::SetIntValues(material, c.name, static_cast<int>(c.value));
    } else {
      Ext::SetFloatValues(material, c.name, c.value);
    }
    EXPECT_EQ(Ext::GetFloatValues(material, c.name), c.read_float) << c.name;
    EXPECT_EQ(Ext::GetIntValues(material, c.name), c.read_int) << c.name;
  }

  EXPECT_EQ(Ext::GetFloatValues(material, "_Missing"), 0.0f);
  EXPECT_EQ(Ext::GetIntValues(material, "_Missing"), 0);
  // The two reads above must not create the property.
  EXPECT_FALSE(material.HasProperty("_Missing"));

  // A plain cast of NaN to int is undefined in C++, so zero has to be chosen explicitly.
  Ext::SetFloatValues(material, "_Nan", std::nanf(""));
  EXPECT_EQ(Ext::GetIntValues(material, "_Nan"), 0);
  Ext::SetIntValues(material, "_Glow", 3);  // a property may change kind
  EXPECT_EQ(Ext::GetFloatValues(material, "_Glow"), 3.0f);
}

}  // namespace
