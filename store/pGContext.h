#pragma once
// A view transform as a stored value (type code 4): rot, sx, sy and z as four
// doubles. The size wh is not stored.
#include <memory>
#include <string>

#include "foundation/bGContext.h"
#include "store/ddSerializable.h"

class pGContext;
using pGContextRef = std::shared_ptr<pGContext>;

class pGContext : public bGContext, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 4;

    // Offsets 0, zoom 1.0, rotation value 1.0.
    static pGContextRef make() { return std::make_shared<pGContext>(); }

    int32_t serializTYP() const override { return kTypeCode; }
    // The transform's toStr: "[ZOOM = z  sx = n  sy = n]".
    std::string serializeDUMP() override { return toStr(); }
    // The offsets come back as whole numbers: a fraction is dropped toward
    // zero, a value out of range saturates. wh is left alone.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};
