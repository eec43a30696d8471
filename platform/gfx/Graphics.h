#pragma once
// The framework's drawing target: a picture's pixels or the pages of a PDF
// file standing for a printer. Coordinates are whole pixels. The object keeps
// its fore colour, pen size, font, size and style between calls.
//
// The pen model is the classic one: the pen is a rectangle PenWidth x
// PenHeight that hangs below and to the right of the path. A line from
// (x1, y1) to (x2, y2) covers the area swept by the pen whose top-left corner
// runs along it (both end points included); DrawRect and DrawOval outline the
// inside of their rectangle; fills cover the pixels [x, x + w) x [y, y + h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

namespace plat {

class PrinterSetup;

class Graphics {
public:
    // Text sizes are whole pixels within these bounds.
    static constexpr int32_t kMinTextSize = 1;
    static constexpr int32_t kMaxTextSize = 1024;

    // A printer page: a PDF file at 72 pixels an inch, one pixel a point.
    // IOException when the file cannot be opened for writing.
    static GraphicsRef openPDF(const std::string& path, int32_t pageWidth, int32_t pageHeight);
    // A printer page writing the PDF file at path, titled title, laid out as
    // the setup says (paper, orientation, margins, resolution): its size is
    // the printable page in dots. A print job draws on one (PrintJob.h).
    // IOException when the file cannot be opened for writing.
    static GraphicsRef openPrinterPDF(const std::string& path, const PrinterSetup& setup,
                                      const std::string& title = std::string());
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Size in pixels (of the page when printing).
    int32_t Width() const;
    int32_t Height() const;
    // Device pixels in one pixel: the ratio of the picture drawn into, 1 on a
    // page. Everything is drawn and measured in pixels; on a dense picture
    // lines, shapes and text are drawn at its device resolution, and each
    // edge of a rectangle or a picture falls on the nearest device pixel edge.
    double PixelRatio() const;

    Color ForeColor() const;
    void setForeColor(Color c);
    int32_t PenWidth() const;
    int32_t PenHeight() const;
    void setPenWidth(int32_t w);
    void setPenHeight(int32_t h);
    // True: no anti-aliasing of shapes, pictures or text, so that a colour
    // painted reads back exactly.
    bool UseOldRenderer() const;
    void setUseOldRenderer(bool v);

    std::string TextFont() const;
    // Any name; it is drawn by the family plat::resolveFontFamily gives.
    void setTextFont(const std::string& name);
    int32_t TextSize() const;
    // Clamped to kMinTextSize..kMaxTextSize.
    void setTextSize(int32_t px);
    bool Bold() const;
    bool Italic() const;
    bool Underline() const;
    void setBold(bool v);
    void setItalic(bool v);
    void setUnderline(bool v);

    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DrawRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void DrawOval(int32_t x, int32_t y, int32_t w, int32_t h);
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void FillOval(int32_t x, int32_t y, int32_t w, int32_t h);
    // Element 0 is not used; x, y pairs follow. The shape is closed; the
    // even-odd rule decides what is inside.
    void FillPolygon(const std::vector<int32_t>& points);
    // Fills with white, leaving the fore colour alone.
    void ClearRect(int32_t x, int32_t y, int32_t w, int32_t h);

    // The source rectangle of the picture scaled into the destination,
    // through its mask and, when the picture is Transparent, without its
    // white pixels. Null pictures and empty rectangles draw nothing.
    void DrawPicture(const PictureRef& pic, int32_t x, int32_t y);
    void DrawPicture(const PictureRef& pic, int32_t x, int32_t y, int32_t w, int32_t h);
    void DrawPicture(const PictureRef& pic, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX, int32_t srcY,
                     int32_t srcW, int32_t srcH);

    // y is the baseline of the first line; wrap 0 draws one line, else the
    // text wraps at that width. Control characters draw nothing.
    void DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrap = 0);
    // Measures skip control characters, as drawing does.
    double StringWidth(const std::string& text);
    // Height of the text wrapped at that width (0: one line).
    int32_t StringHeight(const std::string& text, int32_t wrap);
    // Line height and ascent of the current font.
    int32_t TextHeight();
    int32_t TextAscent();

    // Drawing limited to these rectangles (in pixels) until clearClip: what
    // falls outside them is left as it was. A picture only (a page ignores
    // it); an empty list draws nothing. setPixel is not clipped.
    struct ClipRect {
        int32_t x = 0, y = 0, w = 0, h = 0;
    };
    void setClip(const std::vector<ClipRect>& rects);
    void clearClip();
    bool Clipped() const;
    // The rectangles set (empty when not clipped).
    const std::vector<ClipRect>& ClipRects() const;

    // One pixel's colour, exact; black outside the surface or on a page.
    Color Pixel(int32_t x, int32_t y);
    void setPixel(int32_t x, int32_t y, Color c);

    // Dots an inch: of the printer page, 72 for a picture and openPDF.
    int32_t HorizontalResolution() const;
    int32_t VerticalResolution() const;

    // A PDF file's pages: starts the next page (nothing on a picture).
    void NextPage();
    // Pages begun so far (1 for a picture).
    int32_t pageCount() const;
    // A PDF file's pages: writes and closes the file; later drawing does
    // nothing. False when the file could not be written whole (a full disk):
    // it is then removed, unless it is no regular file. A second call
    // answers as the first; letting the page go ends it too.
    bool endDocument();

    struct Impl;
    explicit Graphics(std::unique_ptr<Impl> impl);
    Impl& impl() { return *d_; }

private:
    void stampLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t n, int32_t m);
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
