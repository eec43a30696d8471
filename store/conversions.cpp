/*
 * Stateless helpers that turn stored values into flags and colours into text.
 */
#include "store/conversions.h"

#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace conversions {

bool asBool(const plat::Variant& value) {
    // Nil is settled first, before the value is asked for its number or text.
    if (value.isNil()) return false;
    if (value.intValue() == 0) return false;
    if (value.stringValue().empty()) return false;
    return value.boolValue();
}

int32_t asInt(bool flag) { return flag ? 1 : 0; }

std::string color2strHSL(const plat::Color& colour) {
    return "HSL:" + plat::Str(colour.hue()) + " ; " + plat::Str(colour.saturation()) + " ; " +
           plat::Str(colour.value());
}

std::string color2strHSB(const plat::Color& colour) {
    // A hue of 0.5 gives 180, a saturation of 0.25 gives 25.
    return "HSB(" + plat::Str(int64_t(plat::RoundInt(colour.hue() * 360))) + ", " +
           plat::Str(int64_t(plat::RoundInt(colour.saturation() * 100))) + ", " +
           plat::Str(int64_t(plat::RoundInt(colour.value() * 100))) + ")";
}

}  // namespace conversions
