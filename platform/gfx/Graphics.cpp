/*
 * Draws shapes, text and pictures either onto an in-memory surface or into a PDF file. Drawing
 * calls ask Impl::painter for the live QPainter, which sets the scale and render hints afresh, and
 * rectangles and pictures are then placed in device pixels through deviceRect. Font setters only
 * mark the font stale; the next call that draws or measures text finds or builds it in a cache.
 * Access to single pixels of a surface first ends its painter. A PDF is finished by endDocument,
 * which the destructor calls if nobody has.
 */
#include "platform/gfx/Graphics.h"

#include <QFile>
#include <QPageSize>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Fonts.h"
#include "platform/gfx/PaintSurface_p.h"
#include "platform/core/PrinterSetup.h"

namespace plat {

namespace {

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b, c.a); }

// Convex hull (counter-clockwise) of a few points.
QPolygonF hull(std::array<QPointF, 8> pts) {
    // Both passes below rely on the points running left to right, with ties ordered by y.
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(16);
    size_t k = 0;
    // First half of the hull, from the leftmost point to the rightmost. A point is dropped when
    // the turn through it is not strictly one way, which also removes duplicates and points along
    // a straight edge.
    for (const QPointF& p : pts) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0) --k;
        h[k++] = p;
    }
    // Second half, walking back from right to left. The bound t stops it from popping points that
    // belong to the first half.
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    QPolygonF out;
    // The walk ends on the point it began with, so the last entry is left out.
    for (size_t i = 0; i + 1 < k; ++i) out << h[i];
    return out;
}

QString drawnText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // Control characters, line breaks and tabs among them, are removed. Drawing and measuring both
    // go through here, so a measured width matches what is drawn.
    s.removeIf([](QChar ch) { return ch.unicode() < 32 || ch.unicode() == 127; });
    return s;
}

}  // namespace

QPaintDevice* Graphics::Impl::device() {
    if (surface) {
        surface->materialize();
        return &surface->image;
    }
    return pdf.get();
}

// Returns null when there is nothing to draw on, such as a PDF that has already ended, and callers
// then skip the drawing. The transform and hints are set on each call because the previous caller
// may have used the other coordinate mode or renderer.
QPainter* Graphics::Impl::painter(bool devicePixels) {
    QPainter* p = nullptr;
    if (surface) p = surface->begin();
    else if (pdfPainter && pdfPainter->isActive()) p = pdfPainter.get();
    if (!p) return nullptr;
    // A dense picture is drawn in its own pixels through a scale, except
    // where the caller places device pixels itself (rectangles, pictures).
    if (surface && surface->ratio != 1.0)
        p->setWorldTransform(devicePixels ? QTransform() : QTransform::fromScale(surface->ratio, surface->ratio));
    p->setRenderHint(QPainter::Antialiasing, !oldRenderer);
    p->setRenderHint(QPainter::TextAntialiasing, !oldRenderer);
    p->setRenderHint(QPainter::SmoothPixmapTransform, !oldRenderer);
    return p;
}

// The setters leave fontStale behind, and the work is put off until a font is needed, so changing
// name, size and style in a row costs one lookup. The key holds each setting the font is built
// from, the renderer included, since it decides the antialiasing.
const QFont& Graphics::Impl::currentFont() {
    if (fontStale || !current) {
        FontKey key(font, textSize, bold, italic, underline, oldRenderer);
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            // Clearing also destroys the entry that current points to. That holds only because
            // current is set to the new entry before this function returns.
            if (fonts.size() >= kMaxFonts) fonts.clear();
            FontEntry e;
            e.font = QFont(QString::fromStdString(resolveFontFamily(font)));
            e.font.setPixelSize(textSize);
            e.font.setBold(bold);
            e.font.setItalic(italic);
            e.font.setUnderline(underline);
            e.font.setStyleStrategy(oldRenderer ? QFont::NoAntialias : QFont::PreferDefault);
            // A picture of its own pixels (an export, a picture at 1x) draws
            // its text with the same light hinting whatever the screens'
            // ratio: left to its default, the hinting is dropped as soon as
            // a screen is dense, and an export would differ with the screen.
            if (surface && surface->ratio == 1.0) e.font.setHintingPreference(QFont::PreferVerticalHinting);
            QPaintDevice* dev = device();
            // Metrics are made for the device drawn on, so that measured sizes follow its
            // resolution; without a device they fall back to Qt's default.
            e.metrics = dev ? std::make_unique<QFontMetricsF>(e.font, dev) : std::make_unique<QFontMetricsF>(e.font);
            it = fonts.emplace(std::move(key), std::move(e)).first;
        }
        current = &it->second;
        fontStale = false;
    }
    return current->font;
}

const QFontMetricsF& Graphics::Impl::fm() {
    // Called for its effect: it brings current up to date, and the metrics are then read from that
    // entry.
    currentFont();
    return *current->metrics;
}

namespace {

// True when the file is a whole PDF document: it ends with the end-of-file
// mark its writer puts last, which a short write never reaches.
bool wholePdf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    // Only the last 64 bytes are read, enough to hold the closing mark without loading a large
    // document.
    if (size < 16 || !file.seek(std::max<qint64>(0, size - 64))) return false;
    return file.readAll().contains("%%EOF");
}

}  // namespace

Graphics::Graphics(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

Graphics::~Graphics() {
    // A document dropped without endDocument is still completed, or removed if it came out short.
    // For a surface the call returns at once because there is no PDF.
    if (!d_->ended) endDocument();
}

GraphicsRef Graphics::openPDF(const std::string& path, int32_t pageWidth, int32_t pageHeight) {
    auto gi = std::make_unique<Impl>();
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    // At 72 dots per inch one drawing unit is one point, the unit the page size is given in.
    writer->setResolution(72);
    // Page size and margins are set before the painter begins, since beginning starts the first
    // page. A zero or negative side becomes 1 point.
    writer->setPageSize(QPageSize(QSizeF(std::max(1, pageWidth), std::max(1, pageHeight)), QPageSize::Point));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    gi->pdf = std::move(writer);
    gi->pdfPath = path;
    gi->pdfPainter = std::make_unique<QPainter>();
    if (!gi->pdfPainter->begin(gi->pdf.get())) throw IOException("cannot write the PDF file " + path);
    return std::make_shared<Graphics>(std::move(gi));
}

GraphicsRef Graphics::openPrinterPDF(const std::string& path, const PrinterSetup& setup, const std::string& title) {
    auto gi = std::make_unique<Impl>();
    if (path.empty()) throw IOException("no file to print into");
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    writer->setResolution(setup.resolution);
    writer->setTitle(QString::fromStdString(title));
    // The paper in points as it stands in portrait; the layout turns it.
    PrinterSetup points = setup;
    // At 72 dpi the setup's dots are points, whatever resolution the job itself uses. Going
    // through paperWidth and paperHeight also puts A4 in place of an invalid paper.
    points.resolution = 72;
    points.landscape = false;
    QPageLayout layout(QPageSize(QSizeF(points.paperWidth(), points.paperHeight()), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch),
                       setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom),
                       QPageLayout::Point);
    writer->setPageLayout(layout);
    gi->pdf = std::move(writer);
    gi->pdfPath = path;
    gi->resolution = setup.resolution;
    gi->pdfPainter = std::make_unique<QPainter>();
    if (!gi->pdfPainter->begin(gi->pdf.get())) throw IOException("cannot write the PDF file " + path);
    return std::make_shared<Graphics>(std::move(gi));
}

int32_t Graphics::HorizontalResolution() const { return d_->resolution; }
int32_t Graphics::VerticalResolution() const { return d_->resolution; }

bool Graphics::endDocument() {
    // A second call changes nothing and repeats the first answer, so an explicit call followed by
    // the destructor is fine.
    if (d_->ended || !d_->pdf) return d_->written;
    d_->ended = true;
    // The painter has to end first, because that writes the tail of the document which wholePdf
    // looks for.
    if (d_->pdfPainter && d_->pdfPainter->isActive()) d_->written = d_->pdfPainter->end();
    // The painter can report success although the disk took only part of the data, so the file
    // itself has the last word.
    if (!d_->pdfPath.empty() && !wholePdf(d_->pdfPath)) d_->written = false;
    if (!d_->written) {
        // A file cut short (a full disk or temporary folder) does not stay
        // where the file was to be.
        std::error_code error;
        // Only a regular file is removed, so a path that names a device or a folder is left alone.
        // The error_code forms do not throw on a file system error, which matters because the
        // destructor comes through here.
        if (std::filesystem::is_regular_file(d_->pdfPath, error)) std::filesystem::remove(d_->pdfPath, error);
    }
    return d_->written;
}

int32_t Graphics::Width() const {
    if (d_->surface) return d_->surface->width;
    return d_->pdf ? d_->pdf->width() : 0;
}

int32_t Graphics::Height() const {
    if (d_->surface) return d_->surface->height;
    return d_->pdf ? d_->pdf->height() : 0;
}

double Graphics::PixelRatio() const { return d_->surface ? d_->surface->ratio : 1.0; }

QRect Graphics::Impl::deviceRect(int32_t x, int32_t y, int32_t w, int32_t h) const {
    return surface ? surface->deviceRect(x, y, w, h) : QRect(x, y, w, h);
}

Color Graphics::ForeColor() const { return d_->fore; }
void Graphics::setForeColor(Color c) { d_->fore = c; }
int32_t Graphics::PenWidth() const { return d_->penW; }
int32_t Graphics::PenHeight() const { return d_->penH; }
// A negative width becomes 0, and a pen that is 0 either way makes DrawLine, DrawRect and DrawOval
// draw nothing.
void Graphics::setPenWidth(int32_t w) { d_->penW = std::max(0, w); }
void Graphics::setPenHeight(int32_t h) { d_->penH = std::max(0, h); }
bool Graphics::UseOldRenderer() const { return d_->oldRenderer; }
void Graphics::setUseOldRenderer(bool v) {
    // The renderer is part of the font key, so switching it needs another font. Setting the same
    // value again keeps the current one.
    if (v != d_->oldRenderer) d_->fontStale = true;
    d_->oldRenderer = v;
}

std::string Graphics::TextFont() const { return d_->font; }
void Graphics::setTextFont(const std::string& name) {
    if (name != d_->font) d_->fontStale = true;
    d_->font = name;
}
int32_t Graphics::TextSize() const { return d_->textSize; }
void Graphics::setTextSize(int32_t px) {
    // Clamped before the comparison, so asking again for a size beyond the limit does not mark the
    // font stale.
    px = std::clamp(px, kMinTextSize, kMaxTextSize);
    if (px != d_->textSize) d_->fontStale = true;
    d_->textSize = px;
}
bool Graphics::Bold() const { return d_->bold; }
bool Graphics::Italic() const { return d_->italic; }
bool Graphics::Underline() const { return d_->underline; }
void Graphics::setBold(bool v) {
    if (v != d_->bold) d_->fontStale = true;
    d_->bold = v;
}
void Graphics::setItalic(bool v) {
    if (v != d_->italic) d_->fontStale = true;
    d_->italic = v;
}
void Graphics::setUnderline(bool v) {
    if (v != d_->underline) d_->fontStale = true;
    d_->underline = v;
}

void Graphics::FillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Lines along an axis, stamped lines and frames all end up here, so empty sizes are stopped in
    // one place.
    if (w <= 0 || h <= 0) return;
    if (QPainter* p = d_->painter(true)) p->fillRect(d_->deviceRect(x, y, w, h), qcolor(d_->fore));
}

void Graphics::setClip(const std::vector<ClipRect>& rects) {
    if (!d_->surface) return;
    d_->clipRects = rects;
    QRegion region;
    for (const ClipRect& r : rects)
        if (r.w > 0 && r.h > 0) region += d_->deviceRect(r.x, r.y, r.w, r.h);
    detail::Surface& s = *d_->surface;
    s.clip = region;
    // Set even when the list is empty or holds only empty rectangles: that is a clip with no area,
    // not the absence of one. clearClip is what lifts it.
    s.clipped = true;
    if (s.painter) {
        // The region is already in device pixels, and QPainter maps a clip through its current
        // transform. With a scale of 2 still in place the clip would be doubled a second time.
        s.painter->setWorldTransform(QTransform());
        s.painter->setClipRegion(region);
    }
}

void Graphics::clearClip() {
    if (!d_->surface) return;
    d_->clipRects.clear();
    detail::Surface& s = *d_->surface;
    s.clip = QRegion();
    s.clipped = false;
    if (s.painter) s.painter->setClipping(false);
}

bool Graphics::Clipped() const { return d_->surface && d_->surface->clipped; }

const std::vector<Graphics::ClipRect>& Graphics::ClipRects() const { return d_->clipRects; }

void Graphics::ClearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return;
    // Paints opaque white whatever the fore colour is.
    if (QPainter* p = d_->painter(true)) p->fillRect(d_->deviceRect(x, y, w, h), QColor(255, 255, 255));
}

void Graphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t n = d_->penW, m = d_->penH;
    if (n <= 0 || m <= 0) return;
    // The pen hangs to the right of and below each point, so along an axis it sweeps a plain
    // rectangle. From (2, 5) to (10, 5) a 1 by 1 pen covers 8 + 1 = 9 pixels, both ends included.
    if (x1 == x2 || y1 == y2) {
        FillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + n, std::abs(y2 - y1) + m);
        return;
    }
    if (d_->oldRenderer) {
        stampLine(x1, y1, x2, y2, n, m);
        return;
    }
    QPainter* p = d_->painter();
    if (!p) return;
    // The corners of the pen at both ends; their convex hull is exactly the area the pen sweeps on
    // a slanted line.
    std::array<QPointF, 8> corners = {QPointF(x1, y1),     QPointF(x1 + n, y1),     QPointF(x1, y1 + m),
                                      QPointF(x1 + n, y1 + m), QPointF(x2, y2),     QPointF(x2 + n, y2),
                                      QPointF(x2, y2 + m), QPointF(x2 + n, y2 + m)};
    QPainterPath path;
    path.addPolygon(hull(corners));
    path.closeSubpath();
    p->fillPath(path, qcolor(d_->fore));
}

// The pen stamped at every pixel of the line's Bresenham path, in runs of
// pixels that share a row (or a column), so that a one-pixel diagonal is one
// pixel a step with no blended edges.
void Graphics::stampLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t n, int32_t m) {
    // Differences are taken in 64 bits, as two far-apart 32-bit coordinates could overflow.
    const int64_t dx = std::abs(int64_t(x2) - x1), dy = std::abs(int64_t(y2) - y1);
    const int32_t stepX = x2 > x1 ? 1 : -1, stepY = y2 > y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    // Starting at half the longer side centres the steps. From (0, 0) to (4, 2), err starts at 2
    // and falls below 0 at every second pixel, giving the runs x 0 to 1 in row 0, 2 to 3 in row 1,
    // and 4 in row 2.
    int64_t err = major / 2;
    int32_t x = x1, y = y1, runX = x1, runY = y1;
    auto flush = [&](int32_t ex, int32_t ey) {
        // A line may run left or up, so the smaller coordinate is the corner and the pen size is
        // added to the distance.
        FillRect(std::min(runX, ex), std::min(runY, ey), std::abs(ex - runX) + n, std::abs(ey - runY) + m);
    };
    for (int64_t i = 0; i < major; ++i) {
        int32_t px = x, py = y;
        if (xMajor) x += stepX;
        else y += stepY;
        err -= minor;
        if (err < 0) {
            err += major;
            // x and y have already moved along the longer side, so the run is closed at the pixel
            // before that move; the new run starts after the sideways step.
            flush(px, py);
            if (xMajor) y += stepY;
            else x += stepX;
            runX = x;
            runY = y;
        }
    }
    // The loop draws a run only when a step ends it, so the last one, which reaches the end point,
    // is still due.
    flush(x, y);
}

void Graphics::DrawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t n = d_->penW, m = d_->penH;
    if (w <= 0 || h <= 0 || n <= 0 || m <= 0) return;
    // When opposite sides of the frame meet or overlap, the whole rectangle is filled. This also
    // keeps the side heights below positive, and the 64-bit product cannot overflow for a huge
    // pen.
    if (2 * int64_t(n) >= w || 2 * int64_t(m) >= h) {
        FillRect(x, y, w, h);
        return;
    }
    FillRect(x, y, w, m);
    FillRect(x, y + h - m, w, m);
    // The sides run only between the top and bottom bars, so a translucent colour is not laid
    // twice on the corners. A 10 by 6 frame with a 1-pixel pen has sides 4 high.
    FillRect(x, y + m, n, h - 2 * m);
    FillRect(x + w - n, y + m, n, h - 2 * m);
}

void Graphics::DrawOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t n = d_->penW, m = d_->penH;
    if (w <= 0 || h <= 0 || n <= 0 || m <= 0) return;
    QPainter* p = d_->painter();
    if (!p) return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(QRectF(x, y, w, h));
    // With the odd-even rule the inner ellipse cuts a hole and leaves a ring. A pen too thick to
    // leave a hole adds no inner ellipse, and the oval comes out solid.
    if (2 * int64_t(n) < w && 2 * int64_t(m) < h) path.addEllipse(QRectF(x + n, y + m, w - 2 * n, h - 2 * m));
    p->fillPath(path, qcolor(d_->fore));
}

void Graphics::FillOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return;
    QPainter* p = d_->painter();
    if (!p) return;
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    p->fillPath(path, qcolor(d_->fore));
}

// Coordinates start at index 1 and element 0 is ignored, so three points need 1 + 6 = 7 elements.
// A leftover x without its y is dropped by the loop.
void Graphics::FillPolygon(const std::vector<int32_t>& points) {
    if (points.size() < 7) return;  // fewer than three points cover nothing
    QPolygon poly;
    for (size_t i = 1; i + 1 < points.size(); i += 2) poly << QPoint(points[i], points[i + 1]);
    QPainter* p = d_->painter();
    if (!p) return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(QPolygonF(poly));
    path.closeSubpath();
    p->fillPath(path, qcolor(d_->fore));
}

void Graphics::DrawPicture(const PictureRef& pic, int32_t x, int32_t y) {
    if (pic) DrawPicture(pic, x, y, pic->Width(), pic->Height(), 0, 0, pic->Width(), pic->Height());
}

void Graphics::DrawPicture(const PictureRef& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (pic) DrawPicture(pic, x, y, w, h, 0, 0, pic->Width(), pic->Height());
}

void Graphics::DrawPicture(const PictureRef& pic, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX,
                           int32_t srcY, int32_t srcW, int32_t srcH) {
    if (!pic || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return;
    // Only the part of the source rectangle inside the picture is drawn, into
    // the part of the target that it maps to: a source reaching past the
    // picture's edge shrinks the target in proportion instead of stretching
    // what is there over the whole target.
    const int64_t pw = pic->Width(), ph = pic->Height();
    const int64_t sx0 = std::max<int64_t>(srcX, 0), sy0 = std::max<int64_t>(srcY, 0);
    const int64_t sx1 = std::min<int64_t>(int64_t(srcX) + srcW, pw), sy1 = std::min<int64_t>(int64_t(srcY) + srcH, ph);
    if (sx1 <= sx0 || sy1 <= sy0) return;
    if (sx0 != srcX || sy0 != srcY || sx1 - sx0 != srcW || sy1 - sy0 != srcH) {
        const double fx = double(w) / srcW, fy = double(h) / srcH;
        // Both edges are mapped and rounded, and the size is their difference. A source from -50,
        // 100 wide, drawn 200 wide has a factor of 2: the picture begins at 0, so the target
        // starts 100 further right and, if the picture is at least 50 wide, keeps a width of 100.
        const int32_t nx = x + int32_t(std::lround((sx0 - srcX) * fx));
        const int32_t ny = y + int32_t(std::lround((sy0 - srcY) * fy));
        const int32_t nx1 = x + int32_t(std::lround((sx1 - srcX) * fx));
        const int32_t ny1 = y + int32_t(std::lround((sy1 - srcY) * fy));
        x = nx;
        y = ny;
        w = nx1 - nx;
        h = ny1 - ny;
        srcX = int32_t(sx0);
        srcY = int32_t(sy0);
        srcW = int32_t(sx1 - sx0);
        srcH = int32_t(sy1 - sy0);
        // A thin remaining strip can round to nothing when the picture is drawn much smaller.
        if (w <= 0 || h <= 0) return;
    }
    // A copy that shares the pixels: drawing a picture into itself reads the
    // pixels as they were before this call. On a dense surface a picture
    // with a drawing is drawn from its rendering at the surface's ratio.
    double imageRatio = 1.0;
    QImage src = pic->impl().imageAt(PixelRatio(), imageRatio);
    QPainter* p = d_->painter(true);
    if (!p) return;
    // Edges are scaled, not widths, so neighbouring slices of a picture meet without a gap or
    // overlap. At ratio 1.5 the slice from 1 to 2 reads pixels 2 to 3, and the slice from 2 to 3
    // goes on from 3 to 5.
    auto edge = [imageRatio](int64_t v) { return imageRatio == 1.0 ? int32_t(v) : int32_t(std::llround(v * imageRatio)); };
    const int32_t ex = edge(srcX), ey = edge(srcY);
    const QRect source(ex, ey, edge(int64_t(srcX) + srcW) - ex, edge(int64_t(srcY) + srcH) - ey);
    p->drawImage(d_->deviceRect(x, y, w, h), src, source);
}

void Graphics::DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrap) {
    QPainter* p = d_->painter();
    if (!p) return;
    QString s = drawnText(text);
    p->setFont(d_->currentFont());
    p->setPen(qcolor(d_->fore));
    if (wrap <= 0) {
        p->drawText(QPointF(x, y), s);
    } else {
        // Without wrapping y is the baseline, but a text box is placed by its top. Taking off the
        // ascent puts the first line at the same height either way, and the huge box height leaves
        // room for any number of lines in practice.
        QRectF box(x, y - d_->fm().ascent(), wrap, 1e7);
        p->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
    }
}

double Graphics::StringWidth(const std::string& text) {
    // fm() has to come first: it makes current the entry of the present font, and the widths
    // stored below belong to that entry alone.
    const QFontMetricsF& metrics = d_->fm();
    // Long texts are measured each time and not stored, which bounds the memory the keys take.
    if (text.size() > Impl::kMaxWidthKey) return metrics.horizontalAdvance(drawnText(text));
    auto& widths = d_->current->widths;
    if (auto it = widths.find(text); it != widths.end()) return it->second;
    if (widths.size() >= Impl::kMaxWidths) widths.clear();
    const double w = metrics.horizontalAdvance(drawnText(text));
    widths.emplace(text, w);
    return w;
}

int32_t Graphics::StringHeight(const std::string& text, int32_t wrap) {
    // DrawString puts unwrapped text on a single line, so its height does not depend on the text.
    if (wrap <= 0) return TextHeight();
    QRectF r = d_->fm().boundingRect(QRectF(0, 0, wrap, 1e7), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                     drawnText(text));
    // Never less than one line, so empty text still takes up a row.
    return std::max(TextHeight(), int32_t(std::ceil(r.height())));
}

int32_t Graphics::TextHeight() { return int32_t(std::ceil(d_->fm().lineSpacing())); }
int32_t Graphics::TextAscent() { return int32_t(std::ceil(d_->fm().ascent())); }

Color Graphics::Pixel(int32_t x, int32_t y) {
    if (!d_->surface) return Color();
    // The painter is ended before the image is read, so the pixels are read with no painting in
    // progress.
    d_->surface->end();
    const detail::Surface& s = *d_->surface;
    const QImage& img = s.image;
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return Color();
    // On a dense picture, the device pixel at the middle of the pixel.
    if (s.ratio != 1.0) {
        // At ratio 2, x = 3 covers device pixels 6 and 7, and floor(3.5 * 2) picks 7. The minimum
        // keeps the last pixel inside when a fractional ratio makes the image a little smaller
        // than the product.
        x = std::min(img.width() - 1, int32_t(std::floor((x + 0.5) * s.ratio)));
        y = std::min(img.height() - 1, int32_t(std::floor((y + 0.5) * s.ratio)));
    }
    QRgb c = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
    // The alpha is left out, so the result is opaque; a place outside the picture gives the
    // default opaque black.
    return Color(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
}

void Graphics::setPixel(int32_t x, int32_t y, Color c) {
    if (!d_->surface) {
        // A PDF has no pixels to set, so a 1 by 1 rectangle is drawn in the colour, and the
        // caller's fore colour is put back after it.
        Color keep = d_->fore;
        d_->fore = Color(c.r, c.g, c.b);
        FillRect(x, y, 1, 1);
        d_->fore = keep;
        return;
    }
    // From here the image is written directly, without a painter, so neither the clip nor blending
    // applies, and the alpha of c is ignored.
    d_->surface->end();
    detail::Surface& s = *d_->surface;
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
    ++s.version;
    // One pixel covers a block on a dense surface, 2 by 2 at ratio 2. Intersecting with the image
    // keeps a block rounded past the edge from writing outside it.
    const QRect r = s.deviceRect(x, y, 1, 1) & s.image.rect();
    for (int32_t py = r.top(); py <= r.bottom(); ++py)
        for (int32_t px = r.left(); px <= r.right(); ++px)
            reinterpret_cast<QRgb*>(s.image.scanLine(py))[px] = qRgb(c.r, c.g, c.b);
}

void Graphics::NextPage() {
    // Only a page the writer really started is counted. On a surface, or once the document has
    // ended, the call does nothing.
    if (d_->pdf && d_->pdfPainter && d_->pdfPainter->isActive() && d_->pdf->newPage()) ++d_->pages;
}

int32_t Graphics::pageCount() const { return d_->pages; }

}  // namespace plat
