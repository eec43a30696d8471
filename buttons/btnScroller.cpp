/*
 * Paints a scroll bar by cutting pieces from a few library pictures. The constructor picks the set
 * for the orientation, and the bar picture decides between this skin and the base class's drawing.
 * The background step paints both arrow zones and the track and fills the hit area for the whole
 * bar, so the skinned arrows and thumb add only pixels to the view. Arrows and thumb are placed in
 * btnRect, which must hold the zone being drawn at the time of the call.
 */
#include "buttons/btnScroller.h"

#include "canvas/uiHooks.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {
// A bitmap without a picture becomes nil, so one nil test is enough before reading pic.
bBitmapRef picture(const char* name) {
    bBitmapRef b = uiHooks::callGetAppBmp(name);
    return (b && b->pic) ? b : nullptr;
}
struct Box {
    int32_t x, y, w, h;
};
Box rounded(const bRectRef& r) {
    return {plat::RoundInt(r->x()), plat::RoundInt(r->y()), plat::RoundInt(r->w()), plat::RoundInt(r->h())};
}
}  // namespace

btnScroller::btnScroller(const scrollABLERef& responder, int32_t before, int32_t after, int32_t o)
    : uiScroller(responder, before, after, o) {
    const bool horizontal = o == 0;
    picFond = picture(horizontal ? "fond scrollerH" : "fond scrollerV");
    picCreux = picture(horizontal ? "creux scrollerH" : "creux scrollerV");
    picIcon[0] = picture(horizontal ? "ico arrowleft" : "ico arrowup");
    picIcon[1] = picture(horizontal ? "ico arrowright" : "ico arrowdown");
    picIconThumb = picture(horizontal ? "ico scrollergripH" : "ico scrollergripV");
}

// The drawing code reads picFond's size without a further test, so this check has to come first.
bool btnScroller::hasFace() const { return picFond != nullptr; }

void btnScroller::drawBackground(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!hasFace()) {
        uiScroller::drawBackground(ev, view, finder);
        return;
    }
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds);
    }
    if (!view) return;
    const Box b = rounded(bounds);
    const int32_t a = picFond->pic->Width(), e = picFond->pic->Height();
    // j and m are the lengths of the arrow zones at the start and the end, along the bar.
    const int32_t j = plat::toInt32(margeArrows[0]->coord(orientation));
    const int32_t m = plat::toInt32(margeArrows[1]->coord(orientation));
    if (orientation == 0) {
        // The track goes down first and runs 2 pixels under the cap of each arrow zone. For a bar
        // 200 long with zones of 16, it covers 14 to 186. The start zone then fills 0 to 14 with
        // its cap at 14 to 16, and the end zone has its cap at 184 to 186 and fills 186 to 200.
        // Only the inner ends get caps.
        if (picCreux) view->drawBitmap(picCreux, b.x + j - 2, b.y, b.w - j - m + 4, e, 2, 0, a - 4, e);
        view->drawBitmap(picFond, b.x, b.y, j - 2, e, 2, 0, a - 4, e);
        view->drawBitmap(picFond, b.x + j - 2, b.y, 2, e, a - 2, 0, 2, e);
        view->drawBitmap(picFond, b.x + b.w - m, b.y, 2, e, 0, 0, 2, e);
        view->drawBitmap(picFond, b.x + b.w - m + 2, b.y, m - 2, e, 2, 0, a - 4, e);
    } else {
        // The same cuts turned by a quarter: lengths run down the bar, and the caps are the top
        // and bottom 2 rows of the picture.
        if (picCreux) view->drawBitmap(picCreux, b.x, b.y + j - 2, a, b.h - j - m + 4, 0, 2, a, e - 4);
        view->drawBitmap(picFond, b.x, b.y, a, j - 2, 0, 2, a, e - 4);
        view->drawBitmap(picFond, b.x, b.y + j - 2, a, 2, 0, e - 2, a, 2);
        view->drawBitmap(picFond, b.x, b.y + b.h - m, a, 2, 0, 0, a, 2);
        view->drawBitmap(picFond, b.x, b.y + b.h - m + 2, a, m - 2, 0, 2, a, e - 4);
    }
}

void btnScroller::drawBtnLess(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    drawBtn(ev, 0, view, finder);
}

void btnScroller::drawBtnMore(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    drawBtn(ev, 1, view, finder);
}

void btnScroller::drawBtn(const uiEventRef& ev, int32_t which, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!hasFace()) {
        if (which == 0) uiScroller::drawBtnLess(ev, view, finder);
        else uiScroller::drawBtnMore(ev, view, finder);
    }
    const bBitmapRef& arrow = picIcon[which == 0 ? 0 : 1];
    if (!arrow || !view) return;
    const Box r = rounded(btnRect);
    const int32_t c = arrow->pic->Width(), g = arrow->pic->Height();
    int32_t x, y;
    if (orientation == 0) {
        // Each arrow sits 1 pixel from the edge of its zone that faces the track. In a zone 16
        // wide at 0, an arrow 7 wide starts at 8 for the start zone and at 1 for the end zone.
        x = which == 0 ? r.x + r.w - c - 1 : r.x + 1;
        y = r.y;
    } else {
        x = r.x + 1;
        y = which == 0 ? r.y + r.h - g - 1 : r.y + 1;
    }
    // Drawn at its own size, without stretching.
    view->drawBitmap(arrow, x, y, c, g, 0, 0, c, g);
}

void btnScroller::drawThumb(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!hasFace()) {
        uiScroller::drawThumb(ev, view, finder);
        return;
    }
    if (!view) return;
    const Box t = rounded(btnRect);
    const int32_t a = picFond->pic->Width(), e = picFond->pic->Height();
    const int32_t length = orientation == 0 ? t.w : t.h;
    // A thumb too short for a middle shows its two caps only.
    const bool middle = length >= 4;
    if (orientation == 0) {
        // The caps keep their 2 pixels while the middle stretches: a thumb 30 long has caps at 0
        // and 28 and a middle of 26 between them.
        view->drawBitmap(picFond, t.x, t.y, 2, e, 0, 0, 2, e);
        if (middle) view->drawBitmap(picFond, t.x + 2, t.y, t.w - 4, e, 2, 0, a - 4, e);
        view->drawBitmap(picFond, t.x + t.w - 2, t.y, 2, e, a - 2, 0, 2, e);
        // The grip is centred along the thumb and cut with the bar picture's width and height, not
        // its own, so the two pictures are expected to match in size. It is shifted 1 pixel across
        // a horizontal bar, 2 across a vertical one.
        if (middle && picIconThumb)
            view->drawBitmap(picIconThumb, plat::toInt32(t.x + t.w / 2.0 - a / 2.0), t.y + 1, a, e, 0, 0, a, e);
    } else {
        view->drawBitmap(picFond, t.x, t.y, a, 2, 0, 0, a, 2);
        if (middle) view->drawBitmap(picFond, t.x, t.y + 2, a, t.h - 4, 0, 2, a, e - 4);
        view->drawBitmap(picFond, t.x, t.y + t.h - 2, a, 2, 0, e - 2, a, 2);
        if (middle && picIconThumb)
            view->drawBitmap(picIconThumb, t.x + 2, plat::toInt32(t.y + t.h / 2.0 - e / 2.0), a, e, 0, 0, a, e);
    }
}
