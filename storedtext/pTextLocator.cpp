/*
 * Writes and reads a caret position as seven fields in one fixed order that both methods must
 * share.
 */
#include "storedtext/pTextLocator.h"

#include "store/pFields.h"

void pTextLocator::serializeWRITE(ddDepot*, ddStream& stream) {
    stream.writeInt32(ch);
    stream.writeInt32(pgiNo);
    stream.writeInt32(wrapLine);
    pFields::writeDouble(stream, h);
    pFields::writeDouble(stream, x);
    pFields::writeDouble(stream, y);
    pFields::writeBool(stream, inactive);
}

void pTextLocator::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "caret position");
    // Three Int32, three doubles and a flag byte: 12 + 24 + 1 = 37. Tested first, so a short body
    // leaves the position unchanged.
    if (s.bytesLeft() < 37) throw ddStreamError("damaged caret position: body too short");
    ch = s.readInt32();
    pgiNo = s.readInt32();
    wrapLine = s.readInt32();
    h = pFields::readDouble(s);
    x = pFields::readDouble(s);
    y = pFields::readDouble(s);
    inactive = pFields::readBool(s);
    pleaseRefresh = 1;
}
