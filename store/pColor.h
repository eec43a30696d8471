#pragma once
// A colour as a stored value (type code 14): its hue, saturation and value,
// each from 0 to 1, as three doubles.
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "store/ddSerializable.h"

class pColor;
using pColorRef = std::shared_ptr<pColor>;

class pColor : public plat::Object, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 14;

    plat::Color c;  // black until set

    pColor() = default;
    explicit pColor(plat::Color colour) : c(colour) {}
    static pColorRef make(plat::Color colour = {}) { return std::make_shared<pColor>(colour); }

    int32_t serializTYP() const override { return kTypeCode; }
    // "HSL:h ; s ; v"
    std::string serializeDUMP() override;
    // The colour is made again from the three components.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};
