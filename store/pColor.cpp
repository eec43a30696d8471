/*
 * Stores a colour as hue, saturation and value, in the same order both ways. All three are read
 * before c is set, so a body cut short throws and leaves the old colour.
 */
#include "store/pColor.h"

#include "store/conversions.h"
#include "store/pFields.h"

std::string pColor::serializeDUMP() { return conversions::color2strHSL(c); }

void pColor::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "colour");
    double h = pFields::readDouble(s);
    double sat = pFields::readDouble(s);
    double v = pFields::readDouble(s);
    c = plat::HSV(h, sat, v);
}

void pColor::serializeWRITE(ddDepot*, ddStream& stream) {
    pFields::writeDouble(stream, c.hue());
    pFields::writeDouble(stream, c.saturation());
    pFields::writeDouble(stream, c.value());
}
