/*
 * Traces, writes and reads a curve's vertices, one record each after a count byte. The writer
 * derives each record's kind from the handles present, and the reader uses that kind to know how
 * many doubles follow, so the field order must stay the same in both.
 */
#include "store/pShape.h"

#include <vector>

#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "store/pFields.h"

namespace {

enum Kind : uint8_t { kPlain = 1, kIncoming = 2, kOutgoing = 3, kBoth = 4 };

std::string column(const bPointRef& handle, double bPoint::*coord) {
    return handle ? "      " + plat::Str((*handle).*coord) : std::string("      NIL");
}

// True when the byte after the count is not the kind of a vertex record
// (or there is none): what an empty curve looks like in an unframed stream.
bool noVertexFollows(ddStream& s) {
    if (s.atEnd()) return true;
    int64_t at = s.position();
    uint8_t kind = pFields::readByte(s);
    // Puts the byte back, since the caller still has to read it as the first vertex's kind.
    s.setPosition(at);
    return kind < kPlain || kind > kBoth;
}

}  // namespace

std::string pShape::serializeDUMP() {
    for (const auto& v : line) {
        trace::put("x = | " + plat::Str(v->x) + column(v->h1, &bPoint::x) + column(v->h2, &bPoint::x) + " |");
        trace::put("y = | " + plat::Str(v->y) + column(v->h1, &bPoint::y) + column(v->h2, &bPoint::y) + " |");
    }
    return "";
}

void pShape::serializeWRITE(ddDepot*, ddStream& stream) {
    size_t count = line.size();
    if (count > kMaxVertices) {
        trace::put("pShape.write: " + plat::Str(int64_t(count)) + " vertices, only the first 256 are stored");
        count = kMaxVertices;
    }
    // 3 vertices give 2 and 256 give 255; none gives -1, whose low eight bits are 255 too.
    pFields::writeByte(stream, uint8_t((int64_t(count) - 1) & 0xFF));
    for (size_t i = 0; i < count; ++i) {
        const bPointplex& v = *line[i];
        uint8_t kind = v.h1 ? (v.h2 ? kBoth : kIncoming) : (v.h2 ? kOutgoing : kPlain);
        pFields::writeByte(stream, kind);
        pFields::writeDouble(stream, v.x);
        pFields::writeDouble(stream, v.y);
        if (v.h1) {
            pFields::writeDouble(stream, v.h1->x);
            pFields::writeDouble(stream, v.h1->y);
        }
        if (v.h2) {
            pFields::writeDouble(stream, v.h2->x);
            pFields::writeDouble(stream, v.h2->y);
        }
    }
}

void pShape::serializeREAD(ddDepot*, int32_t length, ddStream* stream) {
    ddStream& s = pFields::bodyStream(stream, "curve");
    uint8_t last = pFields::readByte(s);
    // Only 255 is ambiguous. A length of 1 leaves room for nothing but the count byte, so the
    // curve is empty; a negative length tells nothing, so the next byte is looked at instead.
    if (last == 255 && (length >= 0 ? length <= 1 : noVertexFollows(s))) return;
    std::vector<bPointplexRef> read;
    read.reserve(size_t(last) + 1);
    for (int i = 0; i <= int(last); ++i) {
        uint8_t kind = pFields::readByte(s);
        auto v = bPointplex::make(0, 0);
        // Kind 1 takes 16 bytes here, kinds 2 and 3 take 32, and kind 4 takes 48.
        if (kind >= kPlain && kind <= kBoth) {
            v->x = pFields::readDouble(s);
            v->y = pFields::readDouble(s);
            if (kind == kIncoming || kind == kBoth) {
                double hx = pFields::readDouble(s);
                double hy = pFields::readDouble(s);
                v->setH1(hx, hy);
            }
            if (kind == kOutgoing || kind == kBoth) {
                double hx = pFields::readDouble(s);
                double hy = pFields::readDouble(s);
                v->setH2(hx, hy);
            }
        }
        read.push_back(std::move(v));
    }
    // Vertices are gathered apart and joined to line last, because any read above may throw.
    line.insert(line.end(), read.begin(), read.end());
}
