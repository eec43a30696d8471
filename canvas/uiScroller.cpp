/*
 * Draws a scroll bar along one axis and turns presses and drags into steps of its responder. Each
 * draw hands the responder the track length, gets the thumb's start and length back in helper, and
 * notes the thumb's middle. The mouse methods work from those stored values, so zones match the
 * last drawing. A press fixes the zone; the drags after it act on that zone and ask for a redraw,
 * which fetches new metrics.
 */
#include "canvas/uiScroller.h"

#include <algorithm>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

namespace {
void setScrollerCursor(const uiEventRef& ev, const plat::MouseCursorRef& c) {
    if (ev && ev->stage) ev->stage->cursor(c);
}
// The microsecond clock of the events (tests replace it).
double scrollerNow() { return uiEvent::clock ? uiEvent::clock() : plat::Microseconds(); }
}  // namespace

uiScroller::uiScroller(const scrollABLERef& responder, int32_t before, int32_t after, int32_t o) {
    active();
    resp = responder;
    orientation = std::clamp(o, 0, 1);
    loc = bPoint::make();
    wh = bPoint::make();
    middle = bPoint::make();
    margeArrows[0] = bPoint::make();
    margeArrows[1] = bPoint::make();
    margeArrows[0]->setCoord(orientation, before);
    margeArrows[1]->setCoord(orientation, after);
    btnXY = bPoint::make();
    btnWH = bPoint::make();
    helper = scrollMetrics::make();
    // The rectangles follow these point objects, so the points are changed in place from here on;
    // a new object in loc or btnXY would leave its rectangle behind.
    bounds = std::make_shared<bRect>(loc, wh);
    btnRect = std::make_shared<bRect>(btnXY, btnWH);
    inactif = false;
}

int32_t uiScroller::size() const { return plat::toInt32(wh->coord(orientation)); }

void uiScroller::setBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
    loc->becomes(double(x), double(y));
    wh->becomes(double(width), double(height));
}

void uiScroller::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    waitForRedraw = false;
    if (wh->x == 0 || wh->y == 0) return;
    scrollABLERef r = actualResp(ev);
    if (!r) return;
    const int32_t m0 = plat::toInt32(margeArrows[0]->coord(orientation));
    const int32_t m1 = plat::toInt32(margeArrows[1]->coord(orientation));
    const double axisSize = wh->coord(orientation);
    // The responder needs the track length to work out the thumb: an axis of 200 with two arrows
    // of 16 gives 168.
    helper->sDim = plat::toInt32(axisSize - m0 - m1);
    r->getScrollData(helper, orientation);
    // Leaving before the background also skips the finder, so a hidden bar paints no hit area.
    if (hideWhenFull && helper->tDim == helper->sDim) return;
    drawBackground(ev, view, finder);

    // Starting from the whole bar sets the cross axis for all three boxes; the steps below change
    // the axis coordinate alone.
    btnXY->becomes(loc);
    btnWH->becomes(wh);
    btnWH->setCoord(orientation, m0);
    drawBtnLess(ev, view, nullptr);

    btnXY->setCoord(orientation, loc->coord(orientation) + axisSize - m1);
    btnWH->setCoord(orientation, m1);
    drawBtnMore(ev, view, nullptr);

    btnWH->setCoord(orientation, helper->tDim + 2);
    btnXY->setCoord(orientation, loc->coord(orientation) + m0 + helper->tStart - 1);
    // With m0 16, tStart 10 and tDim 40, the box starts at 25, is 42 long and has its middle at
    // 46.
    thumbMiddle_ = plat::toInt32(double(m0 + helper->tStart - 1) + double(helper->tDim + 2) / 2);
    drawThumb(ev, view, nullptr);
}

void uiScroller::drawBackground(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (view) {
        view->setForeColor(plat::Color(68, 68, 68));
        view->fillRect(bounds);
    }
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds);
    }
}

namespace {
void drawBox(const bGraphicsRef& view, const bRectRef& r, plat::Color fill) {
    if (!view) return;
    view->setForeColor(fill);
    view->fillRect(r);
    view->setForeColor(plat::Color(0, 0, 0));
    view->drawRect(r);
}
}  // namespace

void uiScroller::drawBtnLess(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    drawBox(view, btnRect, plat::Color(136, 136, 136));
}
void uiScroller::drawBtnMore(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    drawBox(view, btnRect, plat::Color(136, 136, 136));
}
void uiScroller::drawThumb(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    drawBox(view, btnRect, plat::Color(187, 187, 187));
}

void uiScroller::locateMouse(const uiEventRef& ev) {
    plat::require(ev);
    mouse = orientation == 0 ? plat::toInt32(ev->mousex - loc->x) : plat::toInt32(ev->mousey - loc->y);
    isOver = ev->sp.get() == this;
}

// The arrows are tested first, then the thumb; the rest of the track is split at the thumb's
// middle. With size 200, arrows of 16, tStart 10 and tDim 40: below 15 is zone 1, above 185 zone
// 2, 28 to 64 zone 3, 15 to 27 zone 4, 65 to 185 zone 5.
void uiScroller::locate(const uiEventRef&) {
    const int64_t m0 = plat::toInt32(margeArrows[0]->coord(orientation));
    const int64_t m1 = plat::toInt32(margeArrows[1]->coord(orientation));
    const int64_t s = size();
    const int64_t ts = helper->tStart, td = helper->tDim;
    const int64_t b = thumbMiddle_;
    middle->setCoord(orientation, double(b));
    const int64_t m = mouse;
    if (m < m0 - 1) zone = 1;
    else if (m > s - m1 + 1) zone = 2;
    else if (m > m0 + ts + 1 && m < m0 + ts + td - 1) zone = 3;
    else if (m <= b) zone = 4;
    else zone = 5;
}

void uiScroller::mouseMove(const uiEventRef& ev) {
    locateMouse(ev);
    locate(ev);
    setScrollerCursor(ev, zone == 3 ? uiHooks::callHandCursor() : uiHooks::callFingerCursor());
}

void uiScroller::mouseLeave(const uiEventRef&) {}

bool uiScroller::mouseDown(const uiEventRef& ev) {
    locateMouse(ev);
    locate(ev);
    // A wait already in the past lets the mouseDrag call below make the first step at once.
    waitBetween = scrollerNow() - 1;
    mouseStart = mouse;
    mouseDrag(ev, ev);
    return true;
}

// The zone is not located again here, so a thumb drag goes on when the mouse slips off the thumb.
void uiScroller::mouseDrag(const uiEventRef&, const uiEventRef& current) {
    locateMouse(current);
    switch (zone) {
    case 1:
    case 4:
    case 2:
    case 5: {
        if (!isOver) return;
        const double t = scrollerNow();
        if (t < waitBetween) return;
        waitBetween = t + kRepeatMicroseconds;
        scrollRelative(current, (zone == 1 || zone == 4) ? -1 : 1);
        mustRedraw(current, 0);
        return;
    }
    case 3: {
        setScrollerCursor(current, uiHooks::callDraggingCursor());
        const int32_t d = mouse - mouseStart;
        if (d == 0) return;
        // Makes d the distance since the last step: a mouse going from 50 to 53 to 58 gives 3,
        // then 5.
        mouseStart = mouse;
        const double v = helper->moveThumbBy(d);
        scrollDirect(current, v);
        mustRedraw(current, 0);
        return;
    }
    default: return;
    }
}

void uiScroller::scrollRelative(const uiEventRef& ev, int32_t steps) {
    scrollABLERef r = actualResp(ev);
    if (!r) return;
    if (zone == 1 || zone == 2) r->scrollDeltaLine(ev, helper, steps, orientation);
    else if (zone == 4 || zone == 5) r->scrollDeltaPage(ev, helper, steps, orientation);
    mustRedraw(ev, 0);
}

void uiScroller::scrollDirect(const uiEventRef& ev, double start) {
    if (scrollABLERef r = actualResp(ev)) r->scrollDirectThumb(ev, start, orientation);
}

// Looked up at each use, so a bar without a fixed responder follows a change of the stage's
// document. With nil, draw paints nothing and no scrolling takes place.
scrollABLERef uiScroller::actualResp(const uiEventRef& ev) {
    if (resp) return resp;
    if (!ev || !ev->stage) return nullptr;
    return std::dynamic_pointer_cast<scrollABLE>(ev->stage->theDocument);
}

void uiScroller::mustRedraw(const uiEventRef& ev, int32_t count) {
    uiSprite::mustRedraw(ev, count);
    waitForRedraw = true;
}
