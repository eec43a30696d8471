/*
 * Moves texts, colours and lists of integers between memory and a value's byte stream. A reader
 * takes its bytes from the current position and leaves the stream after them, so fields must be
 * read in the order they were written. The readers of texts and lists take a count first and check
 * it against the bytes left before making room. Both text writers go through one helper, which
 * passes plain ASCII on untouched and sends the rest through a conversion.
 */
#include "store/fieldCodecs.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace fileUtils {

namespace {

void need(ddStream& stream, int64_t bytes, const char* what) {
    if (!stream.hasBytes(bytes))
        throw ddStreamError(std::string("damaged data: ") + what + " of " + plat::Str(bytes) + " bytes, only " +
                            plat::Str(stream.bytesLeft()) + " left");
}

// Eight bytes at a time: a store writes hundreds of thousands of texts.
bool isAscii(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        // The mask holds the top bit of each byte, so one byte of 0x80 or more, such as the 0xC3
        // that begins "é", ends the search in any byte order.
        if (w & 0x8080808080808080ull) return false;
    }
    for (; i < n; ++i)
        if ((unsigned char)p[i] >= 0x80) return false;
    return true;
}

}  // namespace

std::string readUTF8(ddStream& stream) {
    int32_t n = stream.readInt32();
    if (n < 0) throw ddStreamError("damaged data: a text of negative length " + plat::Str(int64_t(n)));
    need(stream, n, "a text");
    std::string out(size_t(n), '\0');
    if (n > 0) stream.readBytes(out.data(), size_t(n));
    return out;
}

void readUTF8(ddStream& stream, ddText& into) {
    int32_t n = stream.readInt32();
    if (n < 0) throw ddStreamError("damaged data: a text of negative length " + plat::Str(int64_t(n)));
    need(stream, n, "a text");
    // Filled aside and moved in at the end: when a read throws, the caller's text keeps its old
    // content.
    ddText out;
    out.resize(size_t(n));
    if (n > 0) stream.readBytes(out.data(), size_t(n));
    into = std::move(out);
}

namespace {

// Plain ASCII is UTF-8 already and is written as it is (no copy); anything
// else goes through the check.
void writeUTF8Bytes(ddStream& stream, std::string_view text) {
    auto put = [&stream](std::string_view utf8) {
        // The count is that of the bytes written, after any conversion, not of characters.
        stream.writeInt32(int32_t(utf8.size()));
        if (!utf8.empty()) stream.writeBytes(utf8.data(), utf8.size());
    };
    if (isAscii(text))
        put(text);
    else
        put(textUtils::asUTF8(std::string(text)));
}

}  // namespace

void writeUTF8(ddStream& stream, const std::string& text) { writeUTF8Bytes(stream, text); }

void writeUTF8(ddStream& stream, const ddText& text) { writeUTF8Bytes(stream, text.view()); }

plat::Color readColor(ddStream& stream) {
    need(stream, 3, "a colour");
    uint8_t b[3];
    stream.readBytes(b, 3);
    return plat::Color(b[0], b[1], b[2]);
}

void writeColor(ddStream& stream, const plat::Color& colour) {
    uint8_t b[3] = {colour.r, colour.g, colour.b};
    stream.writeBytes(b, 3);
}

void readIntegerArray(ddStream& stream, std::vector<int32_t>& list, int32_t width) {
    int64_t m = std::max<int32_t>(stream.readInt32(), 0);
    bool known = width == 1 || width == 2 || width == 4;
    // The product is taken in 64 bits, so a count near 2^31 times 4 cannot overflow. For an
    // unknown width, one byte per element still bounds the list of zeros.
    need(stream, m * (known ? width : 1), "a list");
    list.assign(size_t(m), 0);
    if (!known) return;
    for (int64_t i = 0; i < m; ++i) {
        uint8_t b[4] = {0, 0, 0, 0};
        stream.readBytes(b, size_t(width));
        // Width 1 is unsigned and width 2 signed: 0xFF gives 255, 0xFF 0xFE gives -2. So -1
        // written in width 1 comes back as 255.
        if (width == 1)
            list[size_t(i)] = b[0];
        else if (width == 2)
            list[size_t(i)] = int16_t(uint16_t((b[0] << 8) | b[1]));
        else
            list[size_t(i)] =
                int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
    }
}

void writeIntegerArray(ddStream& stream, const std::vector<int32_t>& list, int32_t width) {
    stream.writeInt32(int32_t(list.size()));
    if (width != 1 && width != 2 && width != 4) return;
    for (int32_t v : list) {
        uint32_t u = uint32_t(v);
        if (width == 1) {
            uint8_t b = uint8_t(u);
            stream.writeBytes(&b, 1);
        } else if (width == 2) {
            uint8_t b[2] = {uint8_t(u >> 8), uint8_t(u)};
            stream.writeBytes(b, 2);
        } else {
            stream.writeInt32(v);
        }
    }
}

void copyIntegerArray(std::vector<int32_t>& destination, const std::vector<int32_t>& source) {
    destination = source;
}

}  // namespace fileUtils
