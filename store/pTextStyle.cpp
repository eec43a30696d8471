#include "store/pTextStyle.h"

#include "store/pFields.h"
#include "store/textStream.h"

// This style for the stream functions, without taking a share of it (it may
// not be held by a shared_ptr).
textStyleRef pTextStyle::self() { return textStyleRef(textStyleRef(), this); }

void pTextStyle::serializeREAD(ddDepot* store, int32_t, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "character style");
    textUtils::readTextStyle(store, s, self(), textUtils::kStreamVersion);
}

void pTextStyle::serializeWRITE(ddDepot* store, ddStream& stream) {
    textUtils::writeTextStyle(store, stream, self(), textUtils::kStreamVersion);
}
