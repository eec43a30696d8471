#include "store/pPlainString.h"

#include "store/pFields.h"

void pPlainString::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    text = pFields::readUTF8(pFields::bodyStream(stream, "text"));
}

void pPlainString::serializeWRITE(ddDepot*, ddStream& stream) { pFields::writeUTF8(stream, text); }
