#pragma once
// Private to platform/: the Qt side of Picture and Graphics. Only platform
// .cpp files include this header.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegion>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/gfx/Graphics.h"
#include "platform/io/KeptBytes.h"
#include "platform/gfx/Picture.h"

namespace plat::detail {

// PNG bytes whose pixels are decoded when first needed, once for every
// surface that shares them (a picture, its mask, their copies).
struct PendingDecode {
    KeptBytesRef bytes;
    int32_t width = 0, height = 0;
    bool masked = false;  // the PNG has transparency: a mask is made of it
    bool done = false;
    QImage colour, mask;  // RGB32; the mask as grey, black opaque
    void run();
};

// The pixels of a picture and the painter that draws into them. The painter
// opens at the first drawing and closes whenever the pixels are read, so
// readers always see finished pixels.
struct Surface {
    QImage image;  // in device pixels
    // The size in the picture's own pixels and the device pixels in one of
    // them: the image is width x ratio by height x ratio, rounded.
    int32_t width = 0, height = 0;
    double ratio = 1.0;
    std::unique_ptr<QPainter> painter;
    // The drawing's clip, in device pixels, while one is set: every painter
    // the surface opens takes it.
    QRegion clip;
    bool clipped = false;
    uint64_t version = 0;  // bumped by every change, keys composited copies
    // Pixels not decoded yet (image is null meanwhile), and which of the
    // decoded images is this surface's.
    std::shared_ptr<PendingDecode> pending;
    bool pendingIsMask = false;

    // Both decode pending pixels first.
    QPainter* begin();
    void end();
    void materialize();
    ~Surface() {
        if (painter) painter->end();
    }

    // A coordinate in the picture's pixels as a device pixel edge. Every edge
    // is rounded alone, so that shapes that touch at a pixel edge touch at a
    // device pixel edge too, whatever the ratio: no gap, no overlap.
    int32_t deviceEdge(double v) const { return ratio == 1.0 ? int32_t(v) : int32_t(std::lround(v * ratio)); }
    QRect deviceRect(int32_t x, int32_t y, int32_t w, int32_t h) const {
        const int32_t x0 = deviceEdge(x), y0 = deviceEdge(y);
        return QRect(x0, y0, deviceEdge(double(x) + w) - x0, deviceEdge(double(y) + h) - y0);
    }
};

// Whether a picture of w x h pixels is within Picture's limits (kMaxSide,
// kMaxPixels).
bool pictureSizeAllowed(int64_t w, int64_t h);

// The grey mask of an image's alpha as a 32-bit RGB image: 255 - alpha,
// black opaque, white transparent; all black for an image without alpha.
// Null when memory is short.
QImage maskOfAlpha(const QImage& img);
// The other way: the 32-bit RGB pixels of src with 255 - the grey of mask
// (null: opaque) as alpha, and pure white pixels transparent too when
// whiteIsTransparent. Straight keeps a hidden pixel's colour (what a PNG
// stores); Premultiplied is what drawing takes. Null when memory is short.
enum class AlphaForm { Straight, Premultiplied };
QImage withMaskAsAlpha(const QImage& src, const QImage* mask, bool whiteIsTransparent, AlphaForm form);

// The device pixels of a picture of that ratio: the size of its image.
inline int32_t deviceSize(int32_t side, double ratio) {
    return ratio == 1.0 ? side : int32_t(std::lround(side * ratio));
}

// What a form made of a picture (its composed image, its PNG) was made of:
// the versions of the pixels and of the mask, whether there was a mask and
// whether white was see-through. The form stands for the picture while the
// picture's stamp is the same.
struct PixelsStamp {
    uint64_t version = 0, maskVersion = 0;
    bool masked = false, transparent = false;
    bool operator==(const PixelsStamp&) const = default;
};

}  // namespace plat::detail

namespace plat {

struct Picture::Impl {
    std::shared_ptr<detail::Surface> surface = std::make_shared<detail::Surface>();
    int32_t depth = 32;
    bool transparent = false;
    PictureRef mask;
    GraphicsRef graphics;
    // The picture as drawn (mask as alpha, white keyed out), made on demand.
    QImage composed;
    detail::PixelsStamp composedFrom;

    // The drawing the picture was made from (SVG), while it stands for the
    // picture (its pixels and mask as they were given), and its renderings
    // by ratio in thousandths.
    QByteArray vector;
    uint64_t vectorVersion = 0, vectorMaskVersion = 0;
    std::map<int32_t, QImage> renderings;

    // The encoded form (PNG) kept while it stands for the picture: made at
    // these versions of the pixels and the mask, with that mask and
    // transparency; and an encoding under way on a worker thread.
    KeptBytesRef png;
    detail::PixelsStamp pngFrom;
    struct EncodeJob;
    std::shared_ptr<EncodeJob> encoding;
    bool pngStands() const;
    void keepPNG(KeptBytesRef bytes);
    // The image that the PNG form holds: the pixels, or with the mask as alpha.
    QImage imageToEncode();

    // What DrawPicture copies: the pixels themselves when nothing is see-through.
    QImage drawable();
    uint64_t maskVersion() const;
    // The picture's stamp now.
    detail::PixelsStamp stamp() const { return {surface->version, maskVersion(), mask != nullptr, transparent}; }
    bool vectorStands() const;
    // The image to draw at that device ratio: the drawing rendered at the
    // ratio when it stands for the picture and the ratio is not the
    // picture's own, else drawable(). imageRatio gets the image's device
    // pixels in one of the picture's pixels.
    QImage imageAt(double ratio, double& imageRatio);
};

struct Graphics::Impl {
    // Exactly one target: a picture's surface or a paged device (a PDF
    // writer, or a printer chosen in the print dialog).
    std::shared_ptr<detail::Surface> surface;
    std::unique_ptr<QPagedPaintDevice> pdf;
    std::unique_ptr<QPainter> pdfPainter;
    int32_t pages = 1;
    // A printer page's dots an inch.
    int32_t resolution = 72;
    std::string pdfPath;  // the file a PDF writer writes
    // The pages' document ended, and whether its file was written whole.
    bool ended = false, written = true;

    std::vector<Graphics::ClipRect> clipRects;
    Color fore = Color(0, 0, 0);
    int32_t penW = 1, penH = 1;
    bool oldRenderer = false;
    std::string font = "System";
    int32_t textSize = 12;
    bool bold = false, italic = false, underline = false;

    // Fonts and metrics by settings, so that switching between a few sizes
    // (zoomed drawing, unzoomed measures) does not rebuild them each time.
    struct FontEntry {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        // Widths of the short strings measured in this font on this device:
        // a redraw measures the same runs again, and a width asks Qt to
        // shape the string every time. Emptied when full.
        std::unordered_map<std::string, double> widths;
    };
    static constexpr size_t kMaxWidths = 1024, kMaxWidthKey = 64;
    using FontKey = std::tuple<std::string, int32_t, bool, bool, bool, bool>;
    static constexpr size_t kMaxFonts = 64;
    std::map<FontKey, FontEntry> fonts;
    FontEntry* current = nullptr;  // the entry of the settings; null after a change
    bool fontStale = true;

    // The painter, in the surface's own pixels, or in device pixels.
    QPainter* painter(bool devicePixels = false);
    QPaintDevice* device();
    // A rectangle of the surface's pixels in device pixels (the same on a page).
    QRect deviceRect(int32_t x, int32_t y, int32_t w, int32_t h) const;
    const QFont& currentFont();
    const QFontMetricsF& fm();
};

// A 32-bit picture of the image; its alpha, when it has one, becomes the
// grey mask (255 - alpha). Null when the picture cannot be made.
PictureRef pictureFromImage(QImage img);

}  // namespace plat
