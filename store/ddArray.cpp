#include "store/ddArray.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "store/ddDepot.h"
#include "store/ddID.h"
#include "store/ddStream.h"
#include "store/ddUtils.h"

int32_t ddArray::get(int32_t index) const {
    if (index < 0 || index >= int32_t(a.size())) throw plat::OutOfBoundsException("ddArray.get");
    return a[size_t(index)];
}

void ddArray::append(const ddIDRef& id) { a.push_back(id ? id->no() : 0); }

void ddArray::remove(int32_t index) {
    if (index < 0 || index >= int32_t(a.size())) throw plat::OutOfBoundsException("ddArray.remove");
    a.erase(a.begin() + index);
}

ddIDRef ddArray::get(ddDepot* store, int32_t index) const {
    int32_t n = get(index);
    if (n == 0 || !store) return nullptr;
    return store->toID(plat::Variant(n));
}

std::string ddArray::toStr() const {
    if (a.empty()) return "ddArray[<empty>]";
    std::string s = "ddArray[";
    for (size_t i = 0; i < a.size(); ++i) {
        if (i) s += ",";
        s += plat::Str(int64_t(a[i]));
    }
    return s + "]";
}

void ddArray::tellOwner() {
    if (auto owner = oups.lock()) owner->prepareSerialize(this);
}

std::string ddArray::serializeDUMP() {
    tellOwner();
    return toStr();
}

void ddArray::serializeWRITE(ddDepot*, ddStream& stream) {
    tellOwner();
    stream.writeInt32(uBound());
    // A run of numbers at a time (a list may be long), yielding as one step each.
    for (size_t i = 0; i < a.size(); i += size_t(ddUtils::kYieldEvery)) {
        const size_t n = std::min(a.size() - i, size_t(ddUtils::kYieldEvery));
        stream.writeInt32s(a.data() + i, n);
        ddUtils::yield(int(n));
    }
}

void ddArray::serializeREAD(ddDepot*, int32_t length, ddStream* stream) {
    if (!stream) throw ddStreamError("damaged list: no body");
    int32_t u = stream->readInt32();
    int64_t count = int64_t(u) + 1;
    // The body holds the last index and count numbers of four bytes each.
    if (u < -1 || 4 * count > stream->bytesLeft() || (length >= 0 && 4 * (count + 1) > int64_t(length)))
        throw ddStreamError("damaged list: last index " + plat::Str(int64_t(u)) + " does not fit its body");
    // A run of numbers at a time, yielding as one step each; a stream that
    // ends early after all leaves the list as it was.
    const size_t old = a.size();
    a.resize(old + size_t(count));
    try {
        for (size_t i = 0; i < size_t(count); i += size_t(ddUtils::kYieldEvery)) {
            const size_t n = std::min(size_t(count) - i, size_t(ddUtils::kYieldEvery));
            stream->readInt32s(a.data() + old + i, n);
            ddUtils::yield(int(n));
        }
    } catch (...) {
        a.resize(old);
        throw;
    }
}
