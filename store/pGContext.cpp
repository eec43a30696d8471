/*
 * Stores the transform as four doubles in a fixed order. They are read into locals first, so a
 * body cut short throws before any member has changed.
 */
#include "store/pGContext.h"

#include "platform/core/Numbers.h"
#include "store/pFields.h"

void pGContext::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "view transform");
    double r = pFields::readDouble(s);
    double x = pFields::readDouble(s);
    double y = pFields::readDouble(s);
    double zoom = pFields::readDouble(s);
    rot = r;
    // 2.9 comes back as 2 and -2.9 as -2.
    sx = plat::toInt32(x);
    sy = plat::toInt32(y);
    z = zoom;
}

void pGContext::serializeWRITE(ddDepot*, ddStream& stream) {
    pFields::writeDouble(stream, rot);
    pFields::writeDouble(stream, double(sx));
    pFields::writeDouble(stream, double(sy));
    pFields::writeDouble(stream, z);
}
