#include "store/pPlainString.h"

#include "store/fileUtils.h"

#include "store/pFields.h"

void pPlainString::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    text = fileUtils::readUTF8(pFields::bodyStream(stream, "text"));
}

void pPlainString::serializeWRITE(ddDepot*, ddStream& stream) { fileUtils::writeUTF8(stream, text); }
