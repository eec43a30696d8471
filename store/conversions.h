#pragma once
// Conversions between flags, whole numbers, colours and text. Stored flags are
// whole numbers: written with asInt, read back with asBool.
#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/base/Variant.h"

namespace conversions {

// False for nil, for a value whose whole number is 0 and for a value whose text
// is empty; otherwise the value's own Boolean. A whole number is true exactly
// when it is not 0.
bool asBool(const plat::Variant& value);
// 1 for true, 0 for false.
int32_t asInt(bool flag);
// "HSL:h ; s ; l" with the colour's hue, saturation and value as fractions
// from 0 to 1 (a dump text).
std::string color2strHSL(const plat::Color& colour);
// "HSB(h, s, b)": hue x 360, saturation x 100, value x 100, each rounded to a
// whole number (halves away from zero). Pure red gives "HSB(0, 100, 100)".
std::string color2strHSB(const plat::Color& colour);

}  // namespace conversions
