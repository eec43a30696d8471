/*
 * Turns single fields into bytes and back for the value bodies. Each read either returns a whole
 * field or throws ddStreamError, so callers need no checks of their own.
 */
#include "store/pFields.h"

#include <bit>
#include <climits>
#include <cstring>

#include "platform/base/Strings.h"

namespace pFields {

void writeByte(ddStream& s, uint8_t v) { s.writeBytes(&v, 1); }

uint8_t readByte(ddStream& s) {
    uint8_t b = 0;
    if (s.readBytes(&b, 1) != 1) throw ddStreamError("damaged data: a byte runs past the end");
    return b;
}

void writeBool(ddStream& s, bool v) { writeByte(s, v ? 1 : 0); }
bool readBool(ddStream& s) { return readByte(s) != 0; }

void writeDouble(ddStream& s, double v) {
    uint64_t u = std::bit_cast<uint64_t>(v);
    uint8_t b[8];
    // Highest byte first on every machine: 1.0 has the bits 0x3FF0000000000000, so 3F and F0 go
    // out, then six zeros.
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(u >> (56 - 8 * i));
    s.writeBytes(b, 8);
}

double readDouble(ddStream& s) {
    uint8_t b[8];
    // The bytes left are tested first, so a number cut short throws before its bytes are consumed.
    if (s.bytesLeft() < 8 || s.readBytes(b, 8) != 8) throw ddStreamError("damaged data: a number runs past the end");
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u = (u << 8) | b[i];
    return std::bit_cast<double>(u);
}

std::string readBytes(ddStream& s, int64_t n) {
    // Tested before the string is made, so a damaged count cannot ask for a huge allocation.
    if (n < 0 || n > s.bytesLeft())
        throw ddStreamError("damaged data: " + plat::Str(n) + " bytes announced, " + plat::Str(s.bytesLeft()) + " left");
    std::string out(size_t(n), '\0');
    if (n > 0 && s.readBytes(out.data(), size_t(n)) != size_t(n)) throw ddStreamError("damaged data: short read");
    return out;
}

void writeBytes(ddStream& s, const std::string& bytes) { s.writeBytes(bytes.data(), bytes.size()); }

ddStream& bodyStream(ddStream* s, const char* what) {
    if (!s) throw ddStreamError(std::string("damaged ") + what + ": no body");
    return *s;
}

}  // namespace pFields
