#pragma once
// The contract between the store file and every stored value class, and the
// interface of the owner of a stored list.
//
// A stored value class derives from plat::Object (so that it travels in a
// plat::Variant and in the store's records) and from ddSerializable.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Variant.h"

class ddArray;
class ddDepot;
class ddStream;

class ddSerializable;
using ddSerializableRef = std::shared_ptr<ddSerializable>;

class ddSerializable {
public:
    virtual ~ddSerializable() = default;

    // One line of debug text for dumps and traces.
    virtual std::string serializeDUMP() = 0;
    // The class's type code: the same for every object of the class, unique to
    // it, never 0, and known to valueFactory::ddCreateInstanceFrom.
    virtual int32_t serializTYP() const = 0;
    // Fills an empty object. For a negative type code, length carries the whole
    // value and stream is null; otherwise the body of that length is read from
    // stream (the store file moves the stream past the body afterwards).
    // A body that cannot be read throws ddStreamError.
    virtual void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) = 0;
    // Writes the body; writes nothing for a negative type code.
    virtual void serializeWRITE(ddDepot* store, ddStream& stream) = 0;
    // The value word of a class with a negative type code (unused for others).
    virtual int32_t serializeVALUE() const = 0;
};

// The owner of a stored list, told just before the list is written or dumped
// so that it can refill it from its own objects.
class ddSerialNoticable {
public:
    virtual ~ddSerialNoticable() = default;
    virtual void prepareSerialize(ddArray* list) = 0;
};

using ddSerialNoticableRef = std::shared_ptr<ddSerialNoticable>;

// The stored value object a variant holds, or null.
inline ddSerializableRef serialOf(const plat::Variant& v) {
    if (!v.isObject()) return nullptr;
    return std::dynamic_pointer_cast<ddSerializable>(v.objectValue());
}

// A stored value object as a variant (nil for null or for a class that is not
// a plat::Object).
inline plat::Variant serialAsVariant(const ddSerializableRef& s) {
    return plat::Variant(std::dynamic_pointer_cast<plat::Object>(s));
}
