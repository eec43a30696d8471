// The encoded forms of a picture: PNG bytes made once and kept, pixels
// decoded when first used, picture files and clipboard bytes read upright.
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRunnable>
#include <QThreadPool>
#include <QTransform>

#include <libdeflate.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/loop/EventLoop.h"
#include "platform/gfx/PaintSurface_p.h"
#include "platform/gfx/PictureReading_p.h"

namespace plat {

namespace {

using detail::pictureSizeAllowed;

QByteArray asBytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

uint32_t readBE32(const char* p) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t(u[0]) << 24) | (uint32_t(u[1]) << 16) | (uint32_t(u[2]) << 8) | uint32_t(u[3]);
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
    if (QImage m = detail::maskOfAlpha(img); !m.isNull()) *mask = std::move(m);
}

QByteArray encodeImage(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "PNG");
    if (!w.write(img)) return {};
    return bytes;
}

// Picture files of more pixels than this are refused rather than made
// smaller: a format that cannot be decoded at a smaller size is decoded
// whole first.
constexpr int64_t kMaxSourcePixels = int64_t(Picture::kMaxSide) * Picture::kMaxSide;

// Pictures of more pixels than this are encoded on a worker thread.
constexpr int64_t kWorkerFrom = 1'000'000;

// Buffers from 4 MB on (a photo's PNG form being made, and its copy) are
// pages of the system's own, given back when freed. Left to the allocator's
// own rule, they would come from the heap of the worker thread that made
// them, which keeps what is freed at its top: each worker that encoded a
// photo would keep tens of MB of the program's memory.
void giveLargeBuffersBack() {
    static std::once_flag once;
    std::call_once(once, [] { ::mallopt(M_MMAP_THRESHOLD, 4 << 20); });
}

}  // namespace

namespace detail {

namespace {

// A PNG's bytes read from start to end: in place when they are in memory,
// else through a buffer refilled, in order, from a source that gives the
// next bytes each time (a story file being read).
class ByteWalk {
public:
    using Source = std::function<bool(uint8_t* into, size_t n)>;
    ByteWalk(const uint8_t* all, size_t n) : win_(all), winLen_(n), size_(n) {}
    ByteWalk(size_t n, Source source) : source_(std::move(source)), size_(n), buf_(std::min(kBlock, n)) {}
    size_t left() const { return size_ - pos_; }
    // At least n bytes from the position on are readable at here() (n at
    // most a block); false when fewer are left or the source failed.
    bool need(size_t n) {
        if (n > left()) return false;
        if (inWindow() >= n) return true;
        if (!source_ || n > buf_.size() || failed_) return false;
        // What is left of the window moves to the buffer's start, and the
        // source's next bytes follow it.
        const size_t kept = inWindow();
        if (kept > 0) std::memmove(buf_.data(), here(), kept);
        const size_t take = std::min(buf_.size(), left()) - kept;
        if (!source_(buf_.data() + kept, take)) {
            failed_ = true;
            return false;
        }
        fetched_ += take;
        win_ = buf_.data();
        winStart_ = pos_;
        winLen_ = kept + take;
        return true;
    }
    const uint8_t* here() const { return win_ + (pos_ - winStart_); }
    size_t inWindow() const { return win_ ? winStart_ + winLen_ - pos_ : 0; }
    void skip(size_t n) { pos_ += n; }
    // Reads what the source has not given yet, so that it ends after the
    // last byte; false when it fails.
    bool drain() {
        while (!failed_ && source_ && fetched_ < size_) {
            const size_t take = std::min(buf_.size(), size_ - fetched_);
            if (!source_(buf_.data(), take)) failed_ = true;
            fetched_ += take;
        }
        return !failed_;
    }
    bool sourceFailed() const { return failed_; }

    static constexpr size_t kBlock = 1 << 20;

private:
    Source source_;
    const uint8_t* win_ = nullptr;
    size_t winStart_ = 0, winLen_ = 0, pos_ = 0, size_, fetched_ = 0;
    bool failed_ = false;
    std::vector<uint8_t> buf_;
};

bool checkPngChunks(ByteWalk& w, int32_t& width, int32_t& height, bool& transparency) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!w.need(8) || std::memcmp(w.here(), signature, 8) != 0) return false;
    w.skip(8);
    bool header = false;
    transparency = false;
    while (w.need(12)) {
        const char* at = reinterpret_cast<const char*>(w.here());
        const uint32_t length = readBE32(at);
        if (length > uint32_t(0x7FFFFFFF) || size_t(length) > w.left() - 12) return false;
        const QByteArray name(at + 4, 4);
        uint32_t crc = libdeflate_crc32(0, at + 4, 4);
        if (!header) {
            if (name != "IHDR" || length != 13 || !w.need(8 + 13)) return false;
            const char* data = reinterpret_cast<const char*>(w.here()) + 8;
            width = int32_t(readBE32(data));
            height = int32_t(readBE32(data + 4));
            const uint8_t colourType = uint8_t(data[9]);
            transparency = colourType == 4 || colourType == 6;
            header = true;
        } else if (name == "tRNS") {
            transparency = true;
        }
        w.skip(8);
        for (size_t rest = length; rest > 0;) {
            if (w.inWindow() == 0 && !w.need(std::min(rest, ByteWalk::kBlock))) return false;
            const size_t k = std::min({rest, w.inWindow(), size_t(1) << 30});
            crc = libdeflate_crc32(crc, w.here(), k);
            w.skip(k);
            rest -= k;
        }
        if (!w.need(4) || readBE32(reinterpret_cast<const char*>(w.here())) != uint32_t(crc)) return false;
        w.skip(4);
        if (name == "IEND") return true;
    }
    return false;
}


// Why a PNG is refused by its chunks (None when they are whole and its size
// is within the limits).
PictureRefusal pngRefusal(ByteWalk& walk, int32_t& width, int32_t& height, bool& transparency) {
    if (!checkPngChunks(walk, width, height, transparency)) return PictureRefusal::Damaged;
    if (!pictureSizeAllowed(width, height)) return PictureRefusal::TooLarge;
    return PictureRefusal::None;
}

}  // namespace

bool checkPngChunks(const QByteArray& bytes, int32_t& width, int32_t& height, bool& transparency) {
    ByteWalk w(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    return checkPngChunks(w, width, height, transparency);
}

namespace {

// The orientation (1 to 8) of EXIF data in TIFF form ("II*\0" or "MM\0*"
// first), 0 when it holds none.
int exifOrientation(const uint8_t* p, size_t n) {
    if (n < 8) return 0;
    const bool big = p[0] == 'M' && p[1] == 'M';
    if (!big && !(p[0] == 'I' && p[1] == 'I')) return 0;
    auto u16 = [&](size_t at) -> uint32_t { return big ? (p[at] << 8) | p[at + 1] : p[at] | (p[at + 1] << 8); };
    auto u32 = [&](size_t at) -> uint32_t { return big ? (u16(at) << 16) | u16(at + 2) : u16(at) | (u16(at + 2) << 16); };
    const size_t ifd = u32(4);
    if (ifd + 2 > n) return 0;
    const size_t entries = u16(ifd);
    for (size_t i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= n; ++i) {
        const size_t e = ifd + 2 + 12 * i;
        if (u16(e) == 0x0112 && u16(e + 2) == 3) {
            const uint32_t v = u16(e + 8);
            return v >= 1 && v <= 8 ? int(v) : 0;
        }
    }
    return 0;
}

// The turn the EXIF orientation of a PNG (its eXIf chunk) or a WebP (its
// EXIF chunk) asks for; none for other bytes or without one.
QImageIOHandler::Transformations exifTurnOf(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t n = size_t(bytes.size());
    auto be32 = [&](size_t at) { return (size_t(p[at]) << 24) | (size_t(p[at + 1]) << 16) | (size_t(p[at + 2]) << 8) | p[at + 3]; };
    auto le32 = [&](size_t at) { return size_t(p[at]) | (size_t(p[at + 1]) << 8) | (size_t(p[at + 2]) << 16) | (size_t(p[at + 3]) << 24); };
    int orientation = 0;
    if (isPng(bytes)) {
        for (size_t at = 8; at + 12 <= n && orientation == 0;) {
            const size_t length = be32(at);
            if (length > n - at - 12) break;
            if (std::memcmp(p + at + 4, "eXIf", 4) == 0) orientation = exifOrientation(p + at + 8, length);
            if (std::memcmp(p + at + 4, "IDAT", 4) == 0) break;
            at += 12 + length;
        }
    } else if (n >= 12 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0) {
        for (size_t at = 12; at + 8 <= n && orientation == 0;) {
            const size_t length = le32(at + 4);
            if (length > n - at - 8) break;
            if (std::memcmp(p + at, "EXIF", 4) == 0) {
                const uint8_t* e = p + at + 8;
                size_t k = length;
                // Some writers keep the JPEG segment's "Exif\0\0" in front.
                if (k >= 6 && std::memcmp(e, "Exif\0\0", 6) == 0) e += 6, k -= 6;
                orientation = exifOrientation(e, k);
            }
            at += 8 + length + (length & 1);
        }
    }
    using T = QImageIOHandler;
    switch (orientation) {
        case 2: return T::TransformationMirror;
        case 3: return T::TransformationRotate180;
        case 4: return T::TransformationFlip;
        case 5: return T::TransformationFlipAndRotate90;
        case 6: return T::TransformationRotate90;
        case 7: return T::TransformationMirrorAndRotate90;
        case 8: return T::TransformationRotate270;
        default: return T::TransformationNone;
    }
}

// The image turned: mirrored or flipped first, then a quarter clockwise.
QImage turned(QImage img, QImageIOHandler::Transformations turn) {
    if (turn == QImageIOHandler::TransformationNone) return img;
    const bool mirror = turn & QImageIOHandler::TransformationMirror, flip = turn & QImageIOHandler::TransformationFlip;
    if (mirror || flip) img = img.mirrored(mirror, flip);
    if (turn & QImageIOHandler::TransformationRotate90) img = img.transformed(QTransform().rotate(90));
    return img;
}

// The largest size within Picture's limits of that shape.
QSize sizeWithinLimits(QSize size) {
    const double w = size.width(), h = size.height();
    const double scale = std::min({1.0, double(Picture::kMaxSide) / w, double(Picture::kMaxSide) / h,
                                   std::sqrt(double(Picture::kMaxPixels) / (w * h))});
    if (scale >= 1.0) return size;
    QSize fit(std::max(1, int(std::floor(w * scale))), std::max(1, int(std::floor(h * scale))));
    // Rounding may leave one pixel too many.
    while (!pictureSizeAllowed(fit.width(), fit.height())) fit = QSize(std::max(1, fit.width() - 1), std::max(1, fit.height() - 1));
    return fit;
}

}  // namespace

PictureRead readPictureBytes(const QByteArray& bytes, const QByteArray& formatHint) {
    using R = PictureRefusal;
    PictureRead read;
    auto refuse = [&read](R why) {
        read.refusal = why;
        return read;
    };
    // The picture of the image decoded, or TooLarge when it cannot be held.
    auto held = [&read](QImage img) {
        read.picture = pictureFromImage(std::move(img));
        if (!read.picture) read.refusal = R::TooLarge;
        return read;
    };
    // A PNG's wholeness comes from its chunks (the reader gives no size for
    // a head without pixels).
    int32_t w = 0, h = 0;
    bool alpha = false;
    if (isPng(bytes)) {
        ByteWalk walk(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        if (!checkPngChunks(walk, w, h, alpha)) return refuse(R::Damaged);
    }
    if (looksLikeHeif(bytes)) {
        HeifRead heif = readHeif(bytes, kMaxSourcePixels);
        if (heif.image.isNull()) return refuse(heif.refusal);
        if (const QSize fit = sizeWithinLimits(heif.image.size()); fit != heif.image.size()) {
            heif.image = heif.image.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            read.madeSmaller = true;
        }
        return held(std::move(heif.image));
    }
    QByteArray data = bytes;
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, formatHint);
    r.setAutoTransform(true);
    // A file that starts as a JPEG and cannot be read is one cut short.
    if (!r.canRead()) return refuse(isPng(bytes) || isJpeg(bytes) ? R::Damaged : R::NotAPicture);
    QSize size = r.size();
    if (!size.isValid()) return refuse(R::Damaged);
    if (int64_t(size.width()) * size.height() > kMaxSourcePixels) return refuse(R::TooLarge);
    // A photo past the limits is read at the largest size within them, its
    // shape kept (a JPEG is decoded at that size, not whole and then scaled).
    const QSize fit = sizeWithinLimits(size);
    if (fit != size) {
        r.setScaledSize(fit);
        read.madeSmaller = true;
    }
    size = fit;
    // Qt turns JPEG and TIFF as their EXIF orientation says, not PNG or
    // WebP: those are turned here.
    const QImageIOHandler::Transformations turn =
        r.transformation() == QImageIOHandler::TransformationNone ? exifTurnOf(bytes) : QImageIOHandler::TransformationNone;
    if ((r.transformation() | turn) & QImageIOHandler::TransformationRotate90) size.transpose();
    if (isJpeg(bytes) && !jpegWhole(bytes)) return refuse(R::Damaged);
    // Qt's own ceiling on one image is below Picture's limits.
    r.setAllocationLimit(0);
    QImage img;
    if (!r.read(&img)) return refuse(R::Damaged);
    img = turned(std::move(img), turn);
    if (img.size() != size) return refuse(R::Damaged);
    return held(std::move(img));
}

namespace {

// Kept bytes read by the image reader where they are, a block at a time: a
// photo's PNG is never copied whole into memory to be decoded.
class KeptBytesDevice : public QIODevice {
public:
    explicit KeptBytesDevice(const KeptBytes& bytes) : bytes_(bytes) {}
    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(bytes_.size()); }

protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 at = pos();
        const qint64 n = std::min<qint64>(max, size() - at);
        if (n <= 0) return 0;
        if (bytes_.readAt(size_t(at), reinterpret_cast<uint8_t*>(data), size_t(n))) return n;
        failed = true;
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

public:
    bool failed = false;

private:
    const KeptBytes& bytes_;
};

}  // namespace

void PendingDecode::run() {
    if (done) return;
    done = true;
    QImage img;
    if (bytes) {
        KeptBytesDevice device(*bytes);
        device.open(QIODevice::ReadOnly);
        QImageReader r(&device, "PNG");
        r.setAllocationLimit(0);
        if (!r.read(&img) || img.width() != width || img.height() != height) img = QImage();
    }
    if (img.isNull()) {
        // Checked whole when read, yet not decodable, or the temporary
        // folder's disk failed: white, as a new picture.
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
    detail::PixelsStamp from;
    // Taken by the thread that encodes: the worker once the pool starts it,
    // or the user-interface thread when it needs the bytes before that.
    std::atomic<bool> taken{false};
    std::atomic<bool> done{false};
    // The PNG, put aside as soon as it is made (outside the program's memory
    // when large); null when the encoding failed.
    KeptBytesRef kept;
};

namespace {

// Encodes the job's pixels unless another thread took the job first (false then).
bool encodeUnlessTaken(Picture::Impl::EncodeJob& job) {
    if (job.taken.exchange(true, std::memory_order_acq_rel)) return false;
    const QByteArray bytes = encodeImage(job.image);
    job.image = QImage();
    if (!bytes.isEmpty()) job.kept = KeptBytes::keep(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    job.done.store(true, std::memory_order_release);
    return true;
}

}  // namespace

bool Picture::Impl::pngStands() const {
    return png && pngFrom == stamp();
}

void Picture::Impl::keepPNG(KeptBytesRef bytes) {
    png = std::move(bytes);
    pngFrom = stamp();
}

namespace {

// The pixels with the mask as alpha, colours kept as they are (not
// premultiplied): a pixel the mask hides keeps its colour.
QImage withStraightAlpha(detail::Surface& surface, bool transparent, Picture& mask) {
    surface.end();
    const QImage& m = *static_cast<const QImage*>(mask.nativeImage());
    return detail::withMaskAsAlpha(surface.image, &m, transparent, detail::AlphaForm::Straight);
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
    if (job && job->from == d_->stamp()) return;
    auto fresh = std::make_shared<Impl::EncodeJob>();
    fresh->image = d_->imageToEncode();
    fresh->from = d_->stamp();
    d_->encoding = fresh;
    if (int64_t(fresh->image.width()) * fresh->image.height() < kWorkerFrom) {
        encodeUnlessTaken(*fresh);
        return;
    }
    // The job holds its own copy of the pixels (shared until the picture
    // changes), so the picture may change or go meanwhile.
    giveLargeBuffersBack();
    QThreadPool::globalInstance()->start([fresh] { encodeUnlessTaken(*fresh); });
}

KeptBytesRef Picture::encodedForm() {
    if (d_->pngStands()) return d_->png;
    prepareEncoding();
    const std::shared_ptr<Impl::EncodeJob> job = d_->encoding;
    // A job the pool has not started yet (its threads busy with other
    // pictures) starts at once on a thread of its own rather than wait for
    // them; the pool's turn then finds it taken.
    if (!job->taken.load(std::memory_order_acquire)) std::thread([job] { encodeUnlessTaken(*job); }).detach();
    while (!job->done.load(std::memory_order_acquire)) {
        yieldToEventLoop();
        if (!job->done.load(std::memory_order_acquire)) waitForEvents(5);
    }
    if (d_->encoding == job) d_->encoding.reset();
    if (!job->kept) return nullptr;
    if (job->from == d_->stamp()) d_->keepPNG(job->kept);
    return job->kept;
}

std::vector<uint8_t> Picture::encodePNG() {
    std::vector<uint8_t> out;
    const KeptBytesRef kept = encodedForm();
    if (!kept || !kept->read(out)) return {};
    return out;
}

// ---- decoding

PictureRead Picture::decodePNG(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0)
        return PictureRead::refused(PictureRefusal::NotAPicture);
    detail::ByteWalk walk(bytes.data(), bytes.size());
    int32_t w = 0, h = 0;
    bool alpha = false;
    // The bytes are kept only once their chunks check and the size is within the limits.
    if (const PictureRefusal why = detail::pngRefusal(walk, w, h, alpha); why != PictureRefusal::None)
        return PictureRead::refused(why);
    auto pending = std::make_shared<detail::PendingDecode>();
    pending->bytes = KeptBytes::keep(bytes);
    pending->width = w;
    pending->height = h;
    pending->masked = alpha;
    return {fromPending(pending), PictureRefusal::None, false};
}

PictureRead Picture::readPNG(size_t n, const std::function<bool(uint8_t*, size_t)>& readNext) {
    KeptBytes::Writer aside(n);
    bool keeping = true;
    detail::ByteWalk walk(n, [&](uint8_t* into, size_t k) {
        if (!readNext(into, k)) return false;
        if (keeping) keeping = aside.append(into, k);
        return true;
    });
    int32_t w = 0, h = 0;
    bool alpha = false;
    PictureRefusal why = detail::pngRefusal(walk, w, h, alpha);
    // Every byte is read, checked or not, so the source ends after them.
    const bool read = walk.drain();
    if (!read) why = PictureRefusal::Unreadable;
    if (why != PictureRefusal::None) return PictureRead::refused(why);
    auto pending = std::make_shared<detail::PendingDecode>();
    pending->bytes = keeping ? aside.finish() : nullptr;
    if (!pending->bytes) return PictureRead::refused(PictureRefusal::Unreadable);
    pending->width = w;
    pending->height = h;
    pending->masked = alpha;
    return {fromPending(pending), PictureRefusal::None, false};
}

PictureRef Picture::fromPending(const std::shared_ptr<detail::PendingDecode>& pending) {
    auto undecoded = [&](bool isMask) {
        PictureRef p(new Picture());
        detail::Surface& s = *p->d_->surface;
        s.width = pending->width;
        s.height = pending->height;
        s.pending = pending;
        s.pendingIsMask = isMask;
        return p;
    };
    PictureRef p = undecoded(false);
    if (pending->masked) p->d_->mask = undecoded(true);
    p->d_->keepPNG(pending->bytes);
    return p;
}

PictureRef Picture::encodedCopy() {
    if (d_->transparent || d_->vectorStands() || d_->surface->ratio != 1.0) return copy();
    KeptBytesRef png = encodedForm();
    if (!png) return copy();
    auto pending = std::make_shared<detail::PendingDecode>();
    pending->bytes = std::move(png);
    pending->width = Width();
    pending->height = Height();
    pending->masked = d_->mask != nullptr;
    PictureRef p = fromPending(pending);
    p->d_->depth = d_->depth;
    return p;
}

PictureRead Picture::decodeImage(const std::vector<uint8_t>& bytes) { return detail::readPictureBytes(asBytes(bytes)); }

}  // namespace plat
