/*
 * Keeps a picture's top-left corner in step with its location and draws from that corner. The
 * constructor fetches the picture through uiHooks::getAppBmp, takes its size and, given a point,
 * works out the corner. After that moveTo recalculates the corner, while moveBy only shifts it.
 */
#include "buttons/uiBitmap.h"

#include "canvas/uiHooks.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

uiBitmap::uiBitmap(const std::string& name, const bPointRef& point, int32_t insetPixels) {
    // Only placement is added: the picture value's own defaults are not taken.
    hasMask = false;
    saveAsPng = false;
    bBitmapRef fromLibrary = uiHooks::getAppBmp ? uiHooks::getAppBmp(name) : nullptr;
    pic = fromLibrary ? fromLibrary->pic : nullptr;
    // Must come before ajustXY, which halves this size to centre the picture.
    ajustWH();
    if (point) {
        privLoc->becomes(point->x, point->y);
        ajustXY();
    }
    inset = insetPixels;
}

void uiBitmap::ajustWH() {
    if (!pic) return;
    privW = pic->Width();
    privH = pic->Height();
}

void uiBitmap::ajustXY() {
    if (!privLoc) {
        privX = privY = 0;
    } else if (regPoint) {
        privX = privLoc->xi() - regPoint->xi();
        privY = privLoc->yi() - regPoint->yi();
    } else {
        privX = plat::toInt32(double(privLoc->xi()) - privW / 2.0);
        privY = plat::toInt32(double(privLoc->yi()) - privH / 2.0);
    }
}

void uiBitmap::moveTo(int32_t x, int32_t y) {
    if (!privLoc) privLoc = bPoint::make(x, y);
    else privLoc->becomes(x, y);
    ajustXY();
}

void uiBitmap::moveBy(int32_t dx, int32_t dy) {
    // Shifted without ajustXY, so a regPoint changed since the last moveTo has no effect here.
    privX += dx;
    privY += dy;
    if (privLoc) privLoc->becomes(privLoc->x + dx, privLoc->y + dy);
}

void uiBitmap::draw(const std::shared_ptr<uiEvent>&, const bGraphicsRef& view, const bGraphicsRef& hit,
                    const bColorRef& hitColour) {
    if (!pic) return;
    if (view) view->drawPicture(pic, privX, privY);
    if (hit && hitColour) {
        hit->setForeColor(hitColour->c);
        // The inset comes off both sides: a width of 40 with an inset of 2 leaves 36.
        hit->fillRect(privX + inset, privY + inset, privW - 2 * inset, privH - 2 * inset, false);
    }
}
