/*
 * Keeps the text as one UTF-8 string field; a missing stream throws before text is touched.
 */
#include "store/pPlainString.h"

#include "store/fieldCodecs.h"

#include "store/pFields.h"

void pPlainString::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    fileUtils::readUTF8(pFields::bodyStream(stream, "text"), text);
}

void pPlainString::serializeWRITE(ddDepot*, ddStream& stream) { fileUtils::writeUTF8(stream, text); }
