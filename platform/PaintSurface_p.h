#pragma once
// Private to platform/: the Qt side of Picture and Graphics. Only platform
// .cpp files include this header.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/PrinterSetup.h"

namespace plat::detail {

// The pixels of a picture and the painter that draws into them. The painter
// opens at the first drawing and closes whenever the pixels are read, so
// readers always see finished pixels.
struct Surface {
    QImage image;
    std::unique_ptr<QPainter> painter;
    uint64_t version = 0;  // bumped by every change, keys composited copies

    QPainter* begin();
    void end();
    ~Surface() { end(); }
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
    uint64_t composedVersion = ~uint64_t(0);
    uint64_t composedMaskVersion = ~uint64_t(0);
    bool composedTransparent = false;

    // What DrawPicture copies: the pixels themselves when nothing is see-through.
    QImage drawable();
};

struct Graphics::Impl {
    // Exactly one target: a picture's surface or a paged device (a PDF
    // writer, or a printer chosen in the print dialog).
    std::shared_ptr<detail::Surface> surface;
    std::unique_ptr<QPagedPaintDevice> pdf;
    std::unique_ptr<QPainter> pdfPainter;
    int32_t pages = 1;
    // A printer page: its dots an inch and what the print dialog answered.
    int32_t resolution = 72;
    int32_t firstPage = 1, lastPage = 1, copies = 1;
    std::string pdfPath;  // the file a PDF writer writes, removed by an abort
    // A print job: what its dialog chose, and, for a printer queue, what
    // hands the finished file to it (the failure and the server's words).
    std::shared_ptr<PrintChoices> choices;
    std::function<PrintFailure(std::string& detail)> submit;
    bool ended = false;
    PrintFailure failure = PrintFailure::None;
    std::string failureDetail;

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

    QPainter* painter();
    QPaintDevice* device();
    const QFont& currentFont();
    const QFontMetricsF& fm();
};

// A 32-bit picture of the image; its alpha, when it has one, becomes the
// grey mask (255 - alpha). Null when the picture cannot be made.
PictureRef pictureFromImage(QImage img);

}  // namespace plat
