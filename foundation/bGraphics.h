/*
 * Converts world coordinates to pixels and passes the drawing on to the bound Graphics. A caller
 * first binds a surface and transform with a constructor or one of the use methods, then sets
 * colour, pen and text, and then draws. The draw calls read z(), sx() and sy() at the moment of
 * the call, so the same object can serve several surfaces or zooms in turn. Shapes pass through
 * the shared buffer pix on their way to the surface. When printing, closePage marks a page as
 * finished and openPage performs the actual break.
 */
#pragma once
// The drawing surface every draw operation receives: one framework Graphics
// (a canvas buffer, a picture or a printer page) and an optional view
// transform. Coordinates, lengths and pen widths are in world units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bGContext.h"
#include "foundation/bRect.h"
#include "foundation/bTextFace.h"
#include "platform/core/Color.h"
#include "platform/gfx/GraphicsFwd.h"

// Declarations are enough here because these types appear only inside shared pointers; code that
// reads their members includes their own headers.
class bGraphics;
class bShape;
class bBitmap;
using bGraphicsRef = std::shared_ptr<bGraphics>;
using bShapeRef = std::shared_ptr<bShape>;
using bBitmapRef = std::shared_ptr<bBitmap>;

// Polygons are flat arrays of doubles whose element 0 is not used; points
// follow from element 1 as x, y pairs. Pixel polygons likewise, in integers.
using bPolygon = std::vector<double>;
using bPixPolygon = std::vector<int32_t>;

// The transform is shared, not copied, so a change made to it through another holder affects the
// next draw here.
class bGraphics : public plat::Object {
public:
    plat::GraphicsRef g;   // the surface drawn into; null = unbound
    bGContextRef c;        // the view transform; null = identity
    // setPen gives both pen dimensions the same value.
    double penWidth = 1.0;
    double penHeight = 1.0;
    double privTextSize = 12.0;
    // Pixel points of the shape being drawn, overwritten from shape to shape. It starts with just
    // the unused element 0, which means no points.
    bPixPolygon pix = bPixPolygon(1, 0);
    double lastStamp = 0;
    // A nonzero trick size replaces the surface's real one in width() and height(), and so also in
    // the bounds inView tests; 0 means use the real size.
    int32_t trickHeight = 0;
    int32_t trickWidth = 0;
    // Makes inView test against the page's content band instead of the surface height, and skip
    // the clip rectangles.
    bool forPrinting = false;
    int32_t printCurpage = 1;
    int32_t printTotpages = 1;
    double printWorldWidth = 0;
    double printWorldHeight = 0;
    // The print heights are in world units; inView multiplies the header and content heights by
    // the zoom.
    double printWorldHeaderHeight = 0;
    double printWorldFooterHeight = 0;
    double printWorldContentHeight = 0;
    plat::Color backColor = plat::Color(255, 255, 255);
    double stringWidthPlain = 0;
    double stringWidthZed = 0;
    // Set by closePage, cleared by openPage once it has advanced the printer.
    bool aPrintPageNeedsFlushing = false;

    bGraphics();
    explicit bGraphics(plat::GraphicsRef graphics);
    bGraphics(plat::GraphicsRef graphics, bGContextRef transform);
    // Binds the other surface's Graphics (not its pen, text size or print state).
    bGraphics(const bGraphicsRef& other, bGContextRef transform);
    virtual ~bGraphics() = default;

    static bGraphicsRef make() { return std::make_shared<bGraphics>(); }

    // Binding.
    virtual void init();
    // The use methods replace both g and c, so leaving out a transform by passing null returns to
    // identity. Pen, text size and print state carry over to the new surface.
    virtual void use(const bGraphicsRef& other, bGContextRef transform);
    virtual void use(const plat::PictureRef& picture, bGContextRef transform);
    virtual void use(plat::GraphicsRef graphics, bGContextRef transform);
    // Changes the surface only; the transform stays, as it does with useNil.
    virtual void useGraphics(plat::GraphicsRef graphics);
    virtual void useContext(bGContextRef transform);
    virtual void useNil();
    const plat::GraphicsRef& graphics() const { return g; }
    const bGContextRef& Context() const { return c; }
    // Falls back to 1 here and to 0 for the offsets, so drawing code needs no null check on c.
    double z() const { return c ? c->z : 1.0; }
    // Returned as double so that x * z + sx is rounded once, at the end.
    double sx() const { return c ? double(c->sx) : 0.0; }
    double sy() const { return c ? double(c->sy) : 0.0; }
    virtual int32_t width() const;
    virtual int32_t height() const;

    // Colour and pen.
    virtual void setForeColor(plat::Color colour);
    virtual plat::Color foreColor() const;
    virtual void setPen(double width);
    // Takes a width already in pixels, applies it to g and returns it. Below 1 it also changes the
    // foreground colour.
    virtual double adjustTinyPen(double pixels);

    // Shapes.
    virtual void drawRect(double x, double y, double w, double h, bool oval = false);
    virtual void fillRect(double x, double y, double w, double h, bool oval = false);
    void drawRect(const bRectRef& r);
    void fillRect(const bRectRef& r);
    // The oval forms only pass a flag, so overriding the virtual drawRect or fillRect covers them
    // too.
    void drawOval(double x, double y, double w, double h) { drawRect(x, y, w, h, true); }
    void fillOval(double x, double y, double w, double h) { fillRect(x, y, w, h, true); }
    virtual void clearRect(double x, double y, double w, double h);
    void clearRect(const bRectRef& r);
    virtual void drawLine(double x1, double y1, double x2, double y2);
    // Must run before pix is drawn, since drawShape and fillShape read their points from there.
    virtual void precalcPolygon(const bPolygon& points, double stamp);
    virtual void drawPolygon(const bPolygon& points, double stamp);
    virtual void fillPolygon(const bPolygon& points, double stamp);
    // Takes pixel points, so no transform is to be applied to them again.
    virtual void drawPolygonDirect(const bPixPolygon& points);
    virtual void fillPolygonDirect(const bPixPolygon& points);
    virtual void setDrawPoint(double x, double y, plat::Color colour);
    virtual void setPixel(int32_t x, int32_t y, plat::Color colour);
    virtual plat::Color pixel(int32_t x, int32_t y) const;
    virtual void drawHalo(double x, double y, double w, double h, int32_t pen, plat::Color outer, plat::Color inner);
    virtual void drawShape(const bShapeRef& shape);
    virtual void fillShape(const bShapeRef& shape);

    // Pictures.
    virtual void drawPicture(const plat::PictureRef& picture, double x, double y);
    virtual void drawPicture(const plat::PictureRef& picture, double x, double y, double w, double h);
    virtual void drawPicture(const plat::PictureRef& picture, double x, double y, double w, double h, int32_t srcX,
                             int32_t srcY, int32_t srcW, int32_t srcH);
    // Only the position follows the zoom; the picture keeps its own pixel size.
    virtual void drawCache(const plat::PictureRef& picture, double x, double y);
    // Plain pixels, no zoom; the SXSY form adds the transform's offsets.
    virtual void drawBitmap(const bBitmapRef& bitmap, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t srcX,
                            int32_t srcY, int32_t srcW, int32_t srcH);
    virtual void drawBitmapSXSY(const bBitmapRef& bitmap, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                                int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH);

    // Visibility.
    virtual bool inView(double x, double y, double w, double h) const;
    bool inView(const bRectRef& r) const;

    // Print pages.
    virtual void openPage();
    // Only marks the page; the break comes with the next openPage, and nextPage does both.
    virtual void closePage();
    virtual void nextPage();
    virtual void incrementPage(bool dontIncrement);

    // Text.
    virtual void setTextFont(const std::string& name);
    virtual void setBold(bool v);
    virtual void setItalic(bool v);
    virtual void setUnderline(bool v);
    virtual void setTextSize(double size);
    virtual void textSettings(const std::string& font, double size, bool bold, bool italic, bool underline);
    virtual void textSettings(double size, bool bold, bool italic, bool underline);
    // With no face: "Verdana" 12 plain.
    virtual void textSettings(const bTextFaceRef& face);
    // wrap -999 means one line, no wrapping.
    virtual void drawString(const std::string& text, double x, double y, double wrap = -999);
    virtual void drawStringCropped(const std::string& text, double x, double y, double w, double h);
    virtual double stringWidth(const std::string& text, bool flag = false);
    virtual double lastStringWidth(bool zed) const;
    virtual double stringHeight(const std::string& text, double wrap);
    virtual double textAscent() const;
    virtual double textHeight() const;
};
