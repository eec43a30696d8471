// The encoded forms of a picture: PNG bytes made once and kept, pixels
// decoded when first used, picture files and clipboard bytes read upright.
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRunnable>
#include <QThreadPool>

#include <zlib.h>

#include <algorithm>
#include <atomic>

#include "platform/EventLoop.h"
#include "platform/PaintSurface_p.h"
#include "platform/PictureReading_p.h"

namespace plat {

namespace {

bool sizeAllowed(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= Picture::kMaxSide && h <= Picture::kMaxSide && w * h <= Picture::kMaxPixels;
}

QByteArray asBytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

uint32_t readBE32(const char* p) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | uint32_t(u[3]);
}

// The CRC-32 of a PNG chunk (its type and data), zlib's.
uint32_t chunkCrc(const char* data, size_t n) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (n > 0) {
        const uInt step = uInt(std::min<size_t>(n, 1u << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), step);
        data += step;
        n -= step;
    }
    return uint32_t(crc);
}

bool isPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }
bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

// A JPEG that lost its end is decoded by Qt without a word, its missing part
// grey: its segments and scans must run whole up to its end marker. What a
// phone puts after that marker (a motion photo's video) is not looked at.
bool jpegWhole(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t n = size_t(bytes.size());
    size_t i = 2;  // after the start marker
    while (i + 1 < n) {
        if (p[i] != 0xFF) return false;
        const uint8_t m = p[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0xD9) return true;
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            i += 2;
            continue;
        }
        if (i + 3 >= n) return false;
        const size_t length = (size_t(p[i + 2]) << 8) | p[i + 3];
        if (length < 2 || i + 2 + length > n) return false;
        i += 2 + length;
        if (m != 0xDA) continue;
        // The scan's coded data runs to the next marker that is neither a
        // stuffed byte nor a restart.
        while (i + 1 < n && !(p[i] == 0xFF && p[i + 1] != 0x00 && !(p[i + 1] >= 0xD0 && p[i + 1] <= 0xD7))) ++i;
    }
    return false;
}

// The 32-bit RGB pixels of a decoded image and, when it has alpha, its grey mask.
void splitAlpha(QImage img, QImage& colour, QImage* mask) {
    const bool alpha = img.hasAlphaChannel();
    if (alpha) img = img.convertToFormat(QImage::Format_ARGB32);
    colour = img.convertToFormat(QImage::Format_RGB32);
    colour.setDevicePixelRatio(1.0);
    if (!mask) return;
    QImage m(img.size(), QImage::Format_RGB32);
    if (m.isNull()) return;
    for (int y = 0; y < img.height(); ++y) {
        auto* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = alpha ? 255 - qAlpha(s[x]) : 0;
            o[x] = qRgb(g, g, g);
        }
    }
    *mask = std::move(m);
}

QByteArray encodeImage(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "PNG");
    if (!w.write(img)) return {};
    return bytes;
}

// Pictures of more pixels than this are encoded on a worker thread.
constexpr int64_t kWorkerFrom = 1'000'000;

}  // namespace

namespace detail {

bool checkPngChunks(const QByteArray& bytes, int32_t& width, int32_t& height, bool& transparency) {
    if (!isPng(bytes)) return false;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype at = 8;
    bool header = false;
    transparency = false;
    while (at + 12 <= n) {
        const uint32_t length = readBE32(p + at);
        if (length > uint32_t(0x7FFFFFFF) || qsizetype(length) > n - at - 12) return false;
        const char* type = p + at + 4;
        if (chunkCrc(type, size_t(length) + 4) != readBE32(type + 4 + length)) return false;
        const QByteArray name(type, 4);
        if (!header) {
            if (name != "IHDR" || length != 13) return false;
            width = int32_t(readBE32(type + 4));
            height = int32_t(readBE32(type + 8));
            const uint8_t colourType = uint8_t(type[4 + 9]);
            transparency = colourType == 4 || colourType == 6;
            header = true;
        } else if (name == "tRNS") {
            transparency = true;
        } else if (name == "IEND") {
            return true;
        }
        at += qsizetype(length) + 12;
    }
    return false;
}

PictureRef readPictureBytes(const QByteArray& bytes, PictureRefusal& why, const QByteArray& formatHint) {
    why = PictureRefusal::None;
    // A PNG's size and wholeness come from its chunks (the reader gives no
    // size for a head without pixels).
    int32_t w = 0, h = 0;
    bool alpha = false;
    if (isPng(bytes)) {
        if (!checkPngChunks(bytes, w, h, alpha)) {
            why = PictureRefusal::Damaged;
            return nullptr;
        }
        if (!sizeAllowed(w, h)) {
            why = PictureRefusal::TooLarge;
            return nullptr;
        }
    }
    QByteArray data = bytes;
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, formatHint);
    r.setAutoTransform(true);
    if (!r.canRead()) {
        // A file that starts as a JPEG and cannot be read is one cut short.
        why = isPng(bytes) || isJpeg(bytes) ? PictureRefusal::Damaged : PictureRefusal::NotAPicture;
        return nullptr;
    }
    QSize size = r.size();
    if (!size.isValid()) {
        why = PictureRefusal::Damaged;
        return nullptr;
    }
    if (r.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    if (!sizeAllowed(size.width(), size.height())) {
        why = PictureRefusal::TooLarge;
        return nullptr;
    }
    if (isJpeg(bytes) && !jpegWhole(bytes)) {
        why = PictureRefusal::Damaged;
        return nullptr;
    }
    // Qt's own ceiling on one image is below Picture's limits.
    r.setAllocationLimit(0);
    QImage img;
    if (!r.read(&img) || img.size() != size) {
        why = PictureRefusal::Damaged;
        return nullptr;
    }
    PictureRef p = pictureFromImage(std::move(img));
    if (!p) why = PictureRefusal::TooLarge;
    return p;
}

void PendingDecode::run() {
    if (done) return;
    done = true;
    QByteArray data;
    QImage img;
    if (bytes && bytes->read(data)) {
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        QImageReader r(&buf, "PNG");
        r.setAllocationLimit(0);
        if (!r.read(&img) || img.width() != width || img.height() != height) img = QImage();
    }
    if (img.isNull()) {
        // Checked whole when read, yet not decodable: white, as a new picture.
        colour = QImage(width, height, QImage::Format_RGB32);
        colour.fill(QColor(255, 255, 255));
        if (masked) {
            mask = QImage(width, height, QImage::Format_RGB32);
            mask.fill(QColor(0, 0, 0));
        }
        return;
    }
    splitAlpha(std::move(img), colour, masked ? &mask : nullptr);
}

}  // namespace detail

// ---- the encoded form

struct Picture::Impl::EncodeJob {
    QImage image;
    uint64_t version = 0, maskVersion = 0;
    bool masked = false, transparent = false;
    std::atomic<bool> done{false};
    // The PNG, put aside as soon as it is made (outside the program's memory
    // when large); null when the encoding failed.
    detail::KeptBytesRef kept;
};

bool Picture::Impl::pngStands() const {
    return png && surface->version == pngVersion && maskVersion() == pngMaskVersion && (mask != nullptr) == pngMasked &&
           transparent == pngTransparent;
}

void Picture::Impl::keepPNG(detail::KeptBytesRef bytes) {
    png = std::move(bytes);
    pngVersion = surface->version;
    pngMaskVersion = maskVersion();
    pngMasked = mask != nullptr;
    pngTransparent = transparent;
}

namespace {

// The pixels with the mask as alpha, colours kept as they are (not
// premultiplied): a pixel the mask hides keeps its colour.
QImage withStraightAlpha(detail::Surface& surface, bool transparent, Picture& mask) {
    surface.end();
    const QImage& src = surface.image;
    const QImage& m = *static_cast<const QImage*>(mask.nativeImage());
    QImage out(src.size(), QImage::Format_ARGB32);
    if (out.isNull()) return out;
    for (int y = 0; y < src.height(); ++y) {
        auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* ms = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            QRgb c = s[x];
            int a = 255 - qGray(ms[x]);
            if (transparent && (c & 0xFFFFFF) == 0xFFFFFF) a = 0;
            o[x] = qRgba(qRed(c), qGreen(c), qBlue(c), a);
        }
    }
    return out;
}

}  // namespace

QImage Picture::Impl::imageToEncode() {
    if (mask) return withStraightAlpha(*surface, transparent, *mask);
    surface->end();
    return surface->image;
}

bool Picture::hasEncodedForm() { return d_->pngStands(); }

void Picture::prepareEncoding() {
    if (d_->pngStands()) return;
    const auto& job = d_->encoding;
    if (job && job->version == d_->surface->version && job->maskVersion == d_->maskVersion() &&
        job->masked == (d_->mask != nullptr) && job->transparent == d_->transparent)
        return;
    auto fresh = std::make_shared<Impl::EncodeJob>();
    fresh->image = d_->imageToEncode();
    fresh->version = d_->surface->version;
    fresh->maskVersion = d_->maskVersion();
    fresh->masked = d_->mask != nullptr;
    fresh->transparent = d_->transparent;
    d_->encoding = fresh;
    auto run = [](Impl::EncodeJob& job) {
        const QByteArray bytes = encodeImage(job.image);
        job.image = QImage();
        if (!bytes.isEmpty()) job.kept = detail::KeptBytes::keep(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        job.done.store(true, std::memory_order_release);
    };
    if (int64_t(fresh->image.width()) * fresh->image.height() < kWorkerFrom) {
        run(*fresh);
        return;
    }
    // The job holds its own copy of the pixels (shared until the picture
    // changes), so the picture may change or go meanwhile.
    QThreadPool::globalInstance()->start([fresh, run] { run(*fresh); });
}

std::vector<uint8_t> Picture::encodePNG() {
    std::vector<uint8_t> out;
    if (d_->pngStands() && d_->png->read(out)) return out;
    prepareEncoding();
    const std::shared_ptr<Impl::EncodeJob> job = d_->encoding;
    while (!job->done.load(std::memory_order_acquire)) {
        yieldToEventLoop();
        if (!job->done.load(std::memory_order_acquire)) waitForEvents(5);
    }
    if (d_->encoding == job) d_->encoding.reset();
    if (!job->kept || !job->kept->read(out)) return {};
    const bool current = job->version == d_->surface->version && job->maskVersion == d_->maskVersion() &&
                         job->masked == (d_->mask != nullptr) && job->transparent == d_->transparent;
    if (current) d_->keepPNG(job->kept);
    return out;
}

// ---- decoding

PictureRef Picture::decodePNG(const std::vector<uint8_t>& bytes) {
    PictureRefusal why;
    return decodePNG(bytes, why);
}

PictureRef Picture::decodePNG(const std::vector<uint8_t>& bytes, PictureRefusal& why) {
    const QByteArray data = asBytes(bytes);
    int32_t w = 0, h = 0;
    bool alpha = false;
    if (!isPng(data)) {
        why = PictureRefusal::NotAPicture;
        return nullptr;
    }
    if (!detail::checkPngChunks(data, w, h, alpha)) {
        why = PictureRefusal::Damaged;
        return nullptr;
    }
    if (!sizeAllowed(w, h)) {
        why = PictureRefusal::TooLarge;
        return nullptr;
    }
    why = PictureRefusal::None;
    auto pending = std::make_shared<detail::PendingDecode>();
    pending->bytes = detail::KeptBytes::keep(bytes);
    pending->width = w;
    pending->height = h;
    pending->masked = alpha;
    auto undecoded = [&](bool isMask) {
        PictureRef p(new Picture());
        detail::Surface& s = *p->d_->surface;
        s.width = w;
        s.height = h;
        s.pending = pending;
        s.pendingIsMask = isMask;
        return p;
    };
    PictureRef p = undecoded(false);
    if (alpha) p->d_->mask = undecoded(true);
    p->d_->keepPNG(pending->bytes);
    return p;
}

PictureRef Picture::decodeImage(const std::vector<uint8_t>& bytes, PictureRefusal& why) {
    return detail::readPictureBytes(asBytes(bytes), why);
}

}  // namespace plat
