/*
 * Builds, compares and stores a short code; the body is exactly four bytes both ways, so the read
 * ignores the length it is given.
 */
#include "store/pClassID.h"

#include "platform/base/Strings.h"
#include "store/pFields.h"

pClassID::pClassID(const std::string& text) : k4(plat::Left(text, 4)) {}

int32_t pClassID::operator_compare(const pClassIDRef& other) const {
    if (!other) return -1;
    if (other.get() == this) return 0;
    return other->k4 == k4 ? 0 : -1;
}

void pClassID::serializeREAD(ddDepot*, int32_t, ddStream* stream) {
    k4 = pFields::readBytes(pFields::bodyStream(stream, "class code"), 4);
}

void pClassID::serializeWRITE(ddDepot*, ddStream& stream) {
    uint8_t b[4] = {0, 0, 0, 0};
    // The array starts zeroed, so a code "AB" is written as A, B, 0, 0.
    for (int n = 0; n < 4; ++n) {
        size_t at = plat::ByteOffset(k4, n);
        if (at < k4.size()) b[n] = uint8_t(k4[at]);
    }
    stream.writeBytes(b, 4);
}
