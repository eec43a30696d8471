#include "store/ddArray.h"

#include "platform/Exceptions.h"
#include "platform/Strings.h"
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
    if (auto owner = oups.lock()) owner->prepareSerialize(weak_from_this().lock());
}

std::string ddArray::serializeDUMP() {
    tellOwner();
    return toStr();
}

void ddArray::serializeWRITE(ddDepot*, ddStream& stream) {
    tellOwner();
    stream.writeInt32(uBound());
    for (int32_t v : a) {
        stream.writeInt32(v);
        ddUtils::yield();
    }
}

void ddArray::serializeREAD(ddDepot*, int32_t length, ddStream* stream) {
    if (!stream) throw ddStreamError("damaged list: no body");
    int32_t u = stream->readInt32();
    int64_t count = int64_t(u) + 1;
    // The body holds the last index and count numbers of four bytes each.
    if (u < -1 || 4 * count > stream->bytesLeft() || (length >= 0 && 4 * (count + 1) > int64_t(length)))
        throw ddStreamError("damaged list: last index " + plat::Str(int64_t(u)) + " does not fit its body");
    a.reserve(a.size() + size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        a.push_back(stream->readInt32());
        ddUtils::yield();
    }
}
