// Pictures, bitmaps and Bezier shapes on the drawing surface.
#include <utility>

#include "foundation/bBitmap.h"
#include "foundation/bGraphics.h"
#include "foundation/bShape.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

void bGraphics::drawPicture(const plat::PictureRef& picture, double x, double y) {
    if (!g || !picture) return;
    const double zz = z();
    const int32_t pw = picture->Width(), ph = picture->Height();
    // Position and size are rounded separately. With zoom 1.5 and sx 4, x 10 lands at 19 and a
    // width of 100 becomes 150, while the source stays the full picture.
    g->DrawPicture(picture, plat::RoundInt(x * zz + sx()), plat::RoundInt(y * zz + sy()), plat::RoundInt(pw * zz),
                   plat::RoundInt(ph * zz), 0, 0, pw, ph);
}

void bGraphics::drawPicture(const plat::PictureRef& picture, double x, double y, double w, double h) {
    if (!g || !picture) return;
    // Stretches the whole picture into w by h world units, whatever its own proportions.
    drawPicture(picture, x, y, w, h, 0, 0, picture->Width(), picture->Height());
}

void bGraphics::drawPicture(const plat::PictureRef& picture, double x, double y, double w, double h, int32_t srcX,
                            int32_t srcY, int32_t srcW, int32_t srcH) {
    if (!g || !picture) return;
    const double zz = z();
    // The source rectangle is in the picture's own pixels, so the zoom applies to the destination
    // alone.
    g->DrawPicture(picture, plat::RoundInt(x * zz + sx()), plat::RoundInt(y * zz + sy()), plat::RoundInt(w * zz),
                   plat::RoundInt(h * zz), srcX, srcY, srcW, srcH);
}

void bGraphics::drawCache(const plat::PictureRef& picture, double x, double y) {
    if (!g) return;
    // Unlike drawPicture, an absent picture raises here, though only once a surface is bound.
    plat::require(picture);
    const double zz = z();
    const int32_t pw = picture->Width(), ph = picture->Height();
    // Destination and source sizes are equal, so pixels are copied one to one. At zoom 2 a
    // 100-pixel-wide picture still covers 100 pixels, which suits one already rendered at that
    // zoom.
    g->DrawPicture(picture, plat::RoundInt(x * zz + sx()), plat::RoundInt(y * zz + sy()), pw, ph, 0, 0, pw, ph);
}

void bGraphics::drawBitmap(const bBitmapRef& bitmap, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t srcX,
                           int32_t srcY, int32_t srcW, int32_t srcH) {
    if (!g || !bitmap || !bitmap->pic) return;
    g->DrawPicture(bitmap->pic, dx, dy, dw, dh, srcX, srcY, srcW, srcH);
}

void bGraphics::drawBitmapSXSY(const bBitmapRef& bitmap, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                               int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH) {
    // Offsets are added without scaling: dx 5 with sx 30 gives 35 at any zoom. No transform means
    // no shift.
    if (c) {
        dx += c->sx;
        dy += c->sy;
    }
    drawBitmap(bitmap, dx, dy, dw, dh, srcX, srcY, srcW, srcH);
}

void bGraphics::drawShape(const bShapeRef& shape) {
    if (!g) return;
    plat::require(shape);
    // Fills pix for the next line to draw. The as_const restricts the call to a const stamp().
    precalcPolygon(shape->polygon, std::as_const(*shape).stamp());
    drawPolygonDirect(pix);
}

void bGraphics::fillShape(const bShapeRef& shape) {
    if (!g) return;
    plat::require(shape);
    precalcPolygon(shape->polygon, std::as_const(*shape).stamp());
    // Goes straight to g, so an override of fillPolygonDirect does not take part, whereas
    // drawShape does go through the virtual drawPolygonDirect.
    g->FillPolygon(pix);
}
