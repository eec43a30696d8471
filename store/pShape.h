#pragma once
// A curve as a stored value (type code 10). Only the vertices are stored:
// a count byte (the number of vertices minus one, low eight bits), then per
// vertex a kind byte (1 no handle, 2 incoming only, 3 outgoing only, 4 both),
// x and y, and the present handles as absolute points.
//
// The count byte holds at most 256 vertices, and an empty curve writes 255,
// the byte of 256 vertices: a framed body of that one byte reads back as an
// empty curve (see serializeREAD).
#include <memory>
#include <string>

#include "foundation/bShape.h"
#include "store/ddSerializable.h"

class pShape;
using pShapeRef = std::shared_ptr<pShape>;

class pShape : public bShape, public ddSerializable {
public:
    static constexpr int32_t kTypeCode = 10;
    static constexpr size_t kMaxVertices = 256;

    static pShapeRef make() { return std::make_shared<pShape>(); }

    int32_t serializTYP() const override { return kTypeCode; }
    int32_t serializeVALUE() const override { return 0; }
    // Two trace lines per vertex ("x = | ..." and "y = | ..."); answers "".
    std::string serializeDUMP() override;
    // A curve past 256 vertices writes its first 256 and says so in the trace.
    void serializeWRITE(ddDepot* store, ddStream& stream) override;
    // Appends the vertices read to line; polygon is not recomputed. The count
    // byte 255 means an empty curve when the body's length is 1, or, in a
    // stream that frames no length, when no vertex record follows it; else
    // 256 vertices. A vertex of another kind stays at (0, 0) without handles
    // and reads nothing more. A body cut short throws ddStreamError and
    // leaves line as it was.
    void serializeREAD(ddDepot* store, int32_t length, ddStream* stream) override;
};
