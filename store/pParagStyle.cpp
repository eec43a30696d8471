/*
 * Passes the style to the styled text stream's functions; reading and writing must use the same
 * version, or the fields would not line up.
 */
#include "store/pParagStyle.h"

#include "store/pFields.h"
#include "store/textStream.h"

void pParagStyle::serializeREAD(ddDepot* store, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "paragraph style");
    textUtils::readParagStyle(store, s, self(), textUtils::kStreamVersion);
}

void pParagStyle::serializeWRITE(ddDepot* store, ddStream& stream) {
    textUtils::writeParagStyle(store, stream, self(), textUtils::kStreamVersion);
}
