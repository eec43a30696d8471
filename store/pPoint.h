#pragma once
// A point as a stored value (type code 2): the body is x then y, two doubles.
#include <memory>
#include <string>

#include "foundation/bPoint.h"
#include "store/ddSerializable.h"

class pPoint;
using pPointRef = std::shared_ptr<pPoint>;

class pPoint : public bPoint, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 2;

    pPoint() = default;  // (0, 0)
    pPoint(double px, double py) : bPoint(px, py) {}
    // A copy of another point; an absent point raises NilObjectException.
    explicit pPoint(const bPointRef& other) : bPoint(other) {}
    static pPointRef make(double px = 0.0, double py = 0.0) { return std::make_shared<pPoint>(px, py); }

    int32_t serializTYP() const override { return kTypeCode; }
    // "x y"
    std::string serializeDUMP() override;
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    int32_t serializeVALUE() const override { return 0; }
};
