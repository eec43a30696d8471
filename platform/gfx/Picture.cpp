/*
 * Keeps a picture's pixels in a surface and hands them out raw, combined with the grey mask as
 * alpha, or rendered from an SVG drawing at another ratio. Pixels may still wait undecoded, so the
 * paths that paint or read them go through begin() or end() of the surface, which decode first.
 * Each begin() raises the surface's version, and the drawing stands only while the versions of
 * picture and mask are those noted when it was given. The composed image is likewise reused only
 * while its stamp matches.
 */
#include "platform/gfx/Picture.h"

#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/PaintSurface_p.h"

namespace plat {

namespace detail {

// The version rises at every call, even when a painter is already open, because the caller may
// paint through the pointer it gets. Decoding comes first: it replaces the image, which must not
// happen under an open painter. Null when no painter can be opened on the image.
QPainter* Surface::begin() {
    materialize();
    ++version;
    if (!painter) {
        painter = std::make_unique<QPainter>();
        if (!painter->begin(&image)) {
            painter.reset();
            return nullptr;
        }
        // end() drops the painter and its clip with it, so a new painter gets the surface's clip
        // again.
        if (clipped) painter->setClipRegion(clip);
    }
    return painter.get();
}

void Surface::materialize() {
    if (!pending) return;
    // A picture and its mask can wait in the same decode. run() works once, and each surface then
    // takes its own half, colour or mask; the local pointer keeps the decode alive until that is
    // done.
    const std::shared_ptr<PendingDecode> p = std::move(pending);
    p->run();
    image = pendingIsMask ? p->mask : p->colour;
}

void Surface::end() {
    materialize();
    if (painter) {
        painter->end();
        painter.reset();
    }
}

bool pictureSizeAllowed(int64_t w, int64_t h) {
    // The sides are bounded before they are multiplied, so the product cannot overflow. 8000 x
    // 5000 is exactly 40,000,000 and passes; 16384 x 16384 passes both side checks but fails on
    // the pixel count.
    return w > 0 && h > 0 && w <= Picture::kMaxSide && h <= Picture::kMaxSide && w * h <= Picture::kMaxPixels;
}

QImage maskOfAlpha(const QImage& img) {
    QImage m(img.size(), QImage::Format_RGB32);
    if (m.isNull()) return m;
    if (!img.hasAlphaChannel()) {
        m.fill(qRgb(0, 0, 0));
        return m;
    }
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* s = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha turns into its opposite grey: 255 gives 0 (black, opaque), 64 gives 191.
            // withMaskAsAlpha turns it back the same way.
            const int g = 255 - qAlpha(s[x]);
            o[x] = qRgb(g, g, g);
        }
    }
    return m;
}

namespace {

// Source and mask must both have 32-bit pixels, and the mask must cover the source's size, since
// its rows are read by the source's width and height. The alpha form is a template parameter, so
// it is not tested again for each pixel.
template <AlphaForm form>
void putMaskAsAlpha(const QImage& src, const QImage* m, bool whiteIsTransparent, QImage& out) {
    for (int y = 0; y < src.height(); ++y) {
        auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* ms = m ? reinterpret_cast<const QRgb*>(m->constScanLine(y)) : nullptr;
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = s[x];
            int a = ms ? 255 - qGray(ms[x]) : 255;
            // White wins over the mask: such a pixel becomes fully transparent whatever its grey.
            // The top byte is left out of the comparison because an RGB32 pixel has no alpha
            // there.
            if (whiteIsTransparent && (c & 0xFFFFFF) == 0xFFFFFF) a = 0;
            const QRgb v = qRgba(qRed(c), qGreen(c), qBlue(c), a);
            if constexpr (form == AlphaForm::Premultiplied)
                o[x] = qPremultiply(v);
            else
                o[x] = v;
        }
    }
}

}  // namespace

QImage withMaskAsAlpha(const QImage& src, const QImage* mask, bool whiteIsTransparent, AlphaForm form) {
    const bool premultiplied = form == AlphaForm::Premultiplied;
    QImage out(src.size(), premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (out.isNull()) return out;
    if (premultiplied)
        putMaskAsAlpha<AlphaForm::Premultiplied>(src, mask, whiteIsTransparent, out);
    else
        putMaskAsAlpha<AlphaForm::Straight>(src, mask, whiteIsTransparent, out);
    return out;
}

}  // namespace detail

namespace {

using detail::pictureSizeAllowed;

bool depthAllowed(int32_t d) { return d == 1 || d == 8 || d == 16 || d == 24 || d == 32; }

}  // namespace

Picture::Picture() : d_(std::make_unique<Impl>()) {}
Picture::~Picture() = default;

PictureRef Picture::NewPicture(int32_t width, int32_t height, int32_t depth, double pixelRatio) {
    if (!std::isfinite(pixelRatio) || pixelRatio < kMinPixelRatio || pixelRatio > kMaxPixelRatio) return nullptr;
    if (!pictureSizeAllowed(width, height) || !depthAllowed(depth)) return nullptr;
    // The limits hold for device pixels too: 5000 x 4000 passes at ratio 1, but at ratio 2 it
    // would be 80,000,000 pixels and is refused. A side that rounds to nothing is refused as well,
    // such as 1 at ratio 0.25.
    const int64_t dw = std::llround(width * pixelRatio), dh = std::llround(height * pixelRatio);
    if (!pictureSizeAllowed(dw, dh)) return nullptr;
    QImage img(int(dw), int(dh), QImage::Format_RGB32);
    if (img.isNull()) return nullptr;
    img.fill(QColor(255, 255, 255));
    PictureRef p(new Picture());
    detail::Surface& s = *p->d_->surface;
    s.image = std::move(img);
    s.width = width;
    s.height = height;
    s.ratio = pixelRatio;
    p->d_->depth = depth;
    return p;
}

int32_t Picture::Width() const { return d_->surface->width; }
int32_t Picture::Height() const { return d_->surface->height; }
int32_t Picture::Depth() const { return d_->depth; }
double Picture::PixelRatio() const { return d_->surface->ratio; }

bool Picture::setVectorSource(const std::vector<uint8_t>& svg) {
    QByteArray bytes(reinterpret_cast<const char*>(svg.data()), qsizetype(svg.size()));
    QSvgRenderer check(bytes);
    if (!check.isValid()) return false;
    d_->vector = std::move(bytes);
    // Renderings of an earlier drawing must go, as imageAt() looks them up by ratio alone.
    d_->renderings.clear();
    d_->vectorVersion = d_->surface->version;
    d_->vectorMaskVersion = d_->maskVersion();
    return true;
}

bool Picture::hasVectorSource() { return d_->vectorStands(); }

uint64_t Picture::Impl::maskVersion() const { return mask ? mask->d_->surface->version : 0; }

bool Picture::Impl::vectorStands() const {
    return !vector.isEmpty() && surface->version == vectorVersion && maskVersion() == vectorMaskVersion;
}

// imageRatio tells the caller the ratio of the image returned: the one asked for when the drawing
// was rendered, else the picture's own.
QImage Picture::Impl::imageAt(double ratio, double& imageRatio) {
    imageRatio = surface->ratio;
    if (ratio == surface->ratio || !vectorStands()) return drawable();
    // Ratios are keyed in thousandths, 1.25 as 1250, so tiny floating-point differences find the
    // same rendering.
    const int32_t key = int32_t(std::lround(ratio * 1000));
    if (auto it = renderings.find(key); it != renderings.end()) {
        imageRatio = ratio;
        return it->second;
    }
    QImage out(detail::deviceSize(surface->width, ratio), detail::deviceSize(surface->height, ratio),
               QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return drawable();
    out.fill(Qt::transparent);
    QSvgRenderer renderer(vector);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, out.width(), out.height()));
    // The painter is closed before the image is stored, since a QImage copied under an active
    // painter is copied in full, not shared.
    p.end();
    // A picture meets only the ratios of the screens it is shown on.
    if (renderings.size() >= 4) renderings.clear();
    renderings.emplace(key, out);
    imageRatio = ratio;
    return out;
}

GraphicsRef Picture::Graphics() {
    if (!d_->graphics) {
        auto gi = std::make_unique<plat::Graphics::Impl>();
        gi->surface = d_->surface;
        d_->graphics = std::make_shared<plat::Graphics>(std::move(gi));
    }
    return d_->graphics;
}

PictureRef Picture::Mask() {
    if (d_->depth != 32) return nullptr;
    if (!d_->mask) {
        d_->mask = NewPicture(Width(), Height(), 32, PixelRatio());
        // A new picture is white, which as a mask would hide everything.
        if (d_->mask) d_->mask->d_->surface->image.fill(QColor(0, 0, 0));
    }
    return d_->mask;
}

bool Picture::hasMask() const { return d_->mask != nullptr; }
bool Picture::Transparent() const { return d_->transparent; }
void Picture::setTransparent(bool v) { d_->transparent = v; }

bool Picture::isDecoded() const { return !d_->surface->pending && (!d_->mask || !d_->mask->d_->surface->pending); }

PictureRef Picture::copy() {
    PictureRef p(new Picture());
    Impl& to = *p->d_;
    detail::Surface& from = *d_->surface;
    // Closing the painter lets the image be shared instead of copied in full. A pending surface is
    // left alone, because end() would decode it.
    if (!from.pending) from.end();
    // The pixels are shared until either picture changes; pixels not yet
    // decoded are decoded once for both.
    to.surface->image = from.image;
    to.surface->pending = from.pending;
    to.surface->pendingIsMask = from.pendingIsMask;
    to.surface->width = from.width;
    to.surface->height = from.height;
    to.surface->ratio = from.ratio;
    // The same versions: what was made of these pixels stands for both.
    to.surface->version = from.version;
    to.depth = d_->depth;
    to.transparent = d_->transparent;
    // The mask is copied as a picture of its own, so painting on one picture's mask leaves the
    // other's unchanged.
    if (d_->mask) to.mask = d_->mask->copy();
    to.vector = d_->vector;
    to.vectorVersion = d_->vectorVersion;
    to.vectorMaskVersion = d_->vectorMaskVersion;
    to.png = d_->png;
    to.pngFrom = d_->pngFrom;
    to.encoding = d_->encoding;
    return p;
}

// Only the colour pixels are compared, not the masks.
bool Picture::holdsAt(const PictureRef& part, int32_t x, int32_t y) {
    if (!part || part.get() == this || part->PixelRatio() != PixelRatio()) return false;
    const QImage& whole = *static_cast<const QImage*>(nativeImage());
    const QImage& piece = *static_cast<const QImage*>(part->nativeImage());
    if (whole.format() != piece.format()) return false;
    const double r = PixelRatio();
    const double dx = x * r, dy = y * r;
    // The corner must fall on a whole device pixel: at ratio 1.5, x = 2 gives 3, but x = 1 gives
    // 1.5 and the answer is false.
    if (dx != std::floor(dx) || dy != std::floor(dy)) return false;
    const int x0 = int(dx), y0 = int(dy);
    if (x0 < 0 || y0 < 0 || x0 + piece.width() > whole.width() || y0 + piece.height() > whole.height()) return false;
    // Only the bytes of the pixels count; padding at the end of a scan line is not compared.
    const size_t bytes = size_t(piece.width()) * size_t(piece.depth() / 8);
    for (int row = 0; row < piece.height(); ++row)
        if (std::memcmp(whole.constScanLine(y0 + row) + size_t(x0) * size_t(piece.depth() / 8), piece.constScanLine(row),
                        bytes) != 0)
            return false;
    return true;
}

bool Picture::differsFrom(const PictureRef& other, int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
    if (!other || other.get() == this || other->PixelRatio() != PixelRatio()) return false;
    const QImage& a = *static_cast<const QImage*>(nativeImage());
    const QImage& b = *static_cast<const QImage*>(other->nativeImage());
    if (a.size() != b.size() || a.format() != b.format()) return false;
    const int bpp = a.depth() / 8;
    // The bounds start inside out, so the first differing pixel sets all four; x1 still at -1
    // means that none differed.
    int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
    for (int row = 0; row < a.height(); ++row) {
        const uchar* ra = a.constScanLine(row);
        const uchar* rb = b.constScanLine(row);
        for (int col = 0; col < a.width(); ++col)
            if (std::memcmp(ra + col * bpp, rb + col * bpp, size_t(bpp)) != 0) {
                x0 = std::min(x0, col);
                x1 = std::max(x1, col);
                y0 = std::min(y0, row);
                y1 = std::max(y1, row);
            }
    }
    if (x1 < 0) return false;
    const double r = PixelRatio();
    // The rectangle is rounded outward. At ratio 1.5, a difference in device column 4 alone gives
    // x = 2 and w = 4 - 2 = 2, which covers device columns 3 to 5.
    x = int32_t(std::floor(x0 / r));
    y = int32_t(std::floor(y0 / r));
    w = int32_t(std::ceil((x1 + 1) / r)) - x;
    h = int32_t(std::ceil((y1 + 1) / r)) - y;
    return true;
}

// The pointer is to the surface's own image, not a copy, so later painting shows through it.
const void* Picture::nativeImage() {
    d_->surface->end();
    return &d_->surface->image;
}

QImage Picture::Impl::drawable() {
    surface->end();
    if (!mask && !transparent) return surface->image;
    // The mask may have an open painter or be undecoded too, so it is brought up to date before
    // its pixels are read.
    if (mask) mask->d_->surface->end();
    if (!composed.isNull() && composedFrom == stamp()) return composed;
    const QImage& src = surface->image;
    const QImage* m = mask ? &mask->d_->surface->image : nullptr;
    QImage out = detail::withMaskAsAlpha(src, m, transparent, detail::AlphaForm::Premultiplied);
    // When memory is short the colours are returned without mask or transparency, and nothing is
    // kept, so the next call tries again.
    if (out.isNull()) return src;
    composed = std::move(out);
    composedFrom = stamp();
    return composed;
}

PictureRef pictureFromImage(QImage img) {
    // This applies the size limits, and a null image fails them with its zero sides. The white
    // pixels made here are replaced below.
    PictureRef p = Picture::NewPicture(img.width(), img.height(), 32);
    if (!p) return nullptr;
    bool alpha = img.hasAlphaChannel();
    // Straight alpha is needed here: the colours are then stored without being darkened by their
    // alpha, which goes to the mask alone.
    if (alpha) img = img.convertToFormat(QImage::Format_ARGB32);
    p->impl().surface->image = img.convertToFormat(QImage::Format_RGB32);
    p->impl().surface->image.setDevicePixelRatio(1.0);
    if (alpha) {
        PictureRef m = p->Mask();
        // Without its mask the picture would come out opaque, so a failure here gives no picture
        // at all.
        if (!m) return nullptr;
        QImage grey = detail::maskOfAlpha(img);
        if (grey.isNull()) return nullptr;
        m->impl().surface->image = std::move(grey);
    }
    return p;
}

}  // namespace plat
