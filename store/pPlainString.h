#pragma once
// A text as a stored value (type code 6): the UTF-8 string field, a byte
// count then the bytes.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "store/ddSerializable.h"
#include "store/ddText.h"

class pPlainString;
using pPlainStringRef = std::shared_ptr<pPlainString>;

class pPlainString : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 6;

    ddText text;  // UTF-8, its bytes in the value pool

    pPlainString() = default;
    explicit pPlainString(const std::string& t) : text(t) {}
    static pPlainStringRef make(std::string t = {}) { return std::make_shared<pPlainString>(std::move(t)); }

    int32_t serializTYP() const override { return kTypeCode; }
    // The text itself.
    std::string serializeDUMP() override { return text.str(); }
    // A byte count that is negative or runs past the stream throws
    // ddStreamError and leaves the text as it was.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};
