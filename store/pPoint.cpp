/*
 * Shows a point as text and stores its two coordinates. Both are read before either is set, so a
 * short body cannot leave a half-changed point.
 */
#include "store/pPoint.h"

#include "platform/base/Strings.h"
#include "store/pFields.h"

std::string pPoint::serializeDUMP() { return plat::Str(x) + " " + plat::Str(y); }

void pPoint::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "point");
    double px = pFields::readDouble(s);
    double py = pFields::readDouble(s);
    x = px;
    y = py;
}

void pPoint::serializeWRITE(ddDepot*, ddStream& stream) {
    pFields::writeDouble(stream, x);
    pFields::writeDouble(stream, y);
}
