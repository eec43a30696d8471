/*
 * Passes the style to the styled text stream's functions through self(), a pointer that does not
 * own it, so it must not be kept after the call.
 */
#include "store/pTextStyle.h"

#include "store/pFields.h"
#include "store/textStream.h"

void pTextStyle::serializeREAD(ddDepot* store, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "character style");
    textUtils::readTextStyle(store, s, self(), textUtils::kStreamVersion);
}

void pTextStyle::serializeWRITE(ddDepot* store, ddStream& stream) {
    textUtils::writeTextStyle(store, stream, self(), textUtils::kStreamVersion);
}
