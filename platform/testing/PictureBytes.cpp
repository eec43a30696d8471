/*
 * Builds picture files in memory and puts bytes on the clipboard. The PNG functions assemble
 * chunks by hand, checksums included, so a header can announce a size for which no pixels exist;
 * the JPEG goes through Qt's encoder and holds real pixels.
 */
#include "platform/testing/PictureBytes.h"

#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QGuiApplication>
#include <QMimeData>

namespace plat::testing {

namespace {

// Most significant byte first, as PNG stores its numbers: 258 gives the bytes 0, 0, 1, 2.
std::string be32(uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string chunk(const std::string& type, const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers the type and the data but not the length in front of them; a reader that
    // checks it would reject the chunk otherwise.
    for (unsigned char c : type + data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return be32(uint32_t(data.size())) + type + data + be32(crc ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<uint8_t> pngHeadOfSize(uint32_t width, uint32_t height) {
    // The explicit length keeps the zero bytes, at which a string made from the bare literal would
    // end.
    const std::string header = be32(width) + be32(height) + std::string("\x08\x02\x00\x00\x00", 5);
    const std::string emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    const std::string png =
        std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", emptyStream) + chunk("IEND", "");
    return std::vector<uint8_t>(png.begin(), png.end());
}

std::vector<uint8_t> withTextChunk(const std::vector<uint8_t>& png, const std::string& text) {
    if (png.size() < 12) return png;
    const std::string added = chunk("tEXt", "Comment" + std::string(1, '\0') + text);
    // An end chunk has no data: 4 bytes of length, 4 of type and 4 of checksum.
    std::vector<uint8_t> out(png.begin(), png.end() - 12);  // the end chunk is the last 12 bytes
    out.insert(out.end(), added.begin(), added.end());
    out.insert(out.end(), png.end() - 12, png.end());
    return out;
}

std::vector<uint8_t> jpegOfSize(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b) {
    QImage img(int(width), int(height), QImage::Format_RGB32);
    // Qt gives a null image for a size it cannot allocate, or for a zero side.
    if (img.isNull()) return {};
    img.fill(QColor(r, g, b));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "jpeg").write(img)) return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void offerOnClipboard(const std::string& mimeType, const std::vector<uint8_t>& bytes) {
    auto* m = new QMimeData();
    m->setData(QString::fromStdString(mimeType),
               QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(m);
}

}  // namespace plat::testing
