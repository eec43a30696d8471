/*
 * Places and draws a button's tip and times it with four modes: 3 counts down to waitingTo, 2 runs
 * until waitingUntil, 1 is a shorter stay after the mouse has left, and 0 draws nothing.
 * enterSprite sets the text, measures it, starts a mode and places the tip; nextFrame moves the
 * modes on as time passes, so it needs regular ticks. prepareRoll also makes this object the
 * stage's theRollOver, through which a button without a tip dismisses it.
 */
#include "buttons/rollOverDisplay.h"

#include <algorithm>

#include "buttons/btnHooks.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "product/globDrelLook.h"

rollOverDisplay::rollOverDisplay(const textMetricsRef& m, int32_t p, int32_t a, int32_t dx, int32_t dy) {
    plat::require(m);
    metrics = m;
    place = std::clamp(p, 0, 2);
    align = std::clamp(a, 0, 2);
    cx = dx;
    cy = dy;
    zone = std::make_shared<bRect>(0, 0, 0, 0);
    loc = bPoint::make();
    there = bPoint::make();
}

int32_t rollOverDisplay::enterSprite(const uiEventRef& ev, const std::string& text, int32_t x, int32_t y,
                                     int32_t count) {
    plat::require(ev);
    uiCanvas* c = ev->stage;
    const int32_t cw = c ? c->Width() : 0;
    const int32_t ch = c ? c->Height() : 0;
    const int32_t top = globDrel::topPanelHeight;
    // On a 1000 by 700 canvas with panels of 40 and 46, the zone starts at y 40 and is 988 by 602.
    zone->becomes(0, top, cw - 12, ch - globDrel::botPanelHeight - top - 12);
    there->becomes(double(x), double(y));
    // From the fifth visit on, entry 4 of the wait tables is used; the returned count itself goes
    // on growing.
    firstTime = std::clamp(count, 0, 4);
    metrics->tData = text;
    metrics->recalc();
    const double t = btnHooks::now();
    if (mode == 1 || mode == 2) {
        mode = 2;
        waitingUntil = t + 4 * waitAfter[size_t(firstTime)];
    } else {
        mode = 3;
        waitingTo = t + waitBefore[size_t(firstTime)];
    }
    mustRedraw(ev, 0);
    prepareRoll(ev);
    return count + 1;
}

void rollOverDisplay::prepareRoll(const uiEventRef& ev) {
    const int32_t w = metrics->width;
    const int32_t a = metrics->ascent;
    const int32_t d = metrics->height - metrics->ascent;
    const int32_t anchor = there->xi() + cx;
    int32_t left = anchor, right = anchor + w;
    if (align == 0) {
        const int32_t half = plat::toInt32(w / 2.0);
        left = anchor - half;
        right = anchor + half;
    } else if (align == 2) {
        left = anchor - w;
        right = anchor;
    }
    const int32_t zoneLeft = plat::toInt32(zone->x());
    const int32_t zoneRight = plat::toInt32(zone->x() + zone->w());
    // Centred at 970, a text 80 wide would reach 1010; with the zone ending at 988 it moves to
    // start at 904 and end at 984. The left edge is tested first and wins when both are crossed.
    if (left <= zoneLeft) left = zoneLeft + 4;
    else if (right >= zoneRight) left = zoneRight - w - 4;
    loc->x = left;
    const int32_t placement = (ev && ev->stage && btnHooks::callIsDocumentView(ev->stage->theDocument)) ? place : 0;
    const int32_t zoneTop = plat::toInt32(zone->y());
    const int32_t zoneH = plat::toInt32(zone->h());
    // loc->y is the baseline: taking off the descent d puts the bottom of the text at the wanted
    // height, and adding the ascent a puts its top there.
    if (placement == 0) loc->y = there->yi() + cy - d;
    else if (placement == 1) loc->y = zoneTop + a + cy;
    else loc->y = zoneTop + zoneH - d + cy;
    if (ev && ev->stage) ev->stage->theRollOver = shared_from_this();
}

void rollOverDisplay::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    if (mode == 0 || !view) return;
    metrics->applyTo(view);
    const int32_t x = loc->xi(), y = loc->yi();
    view->setForeColor(plat::Color(255, 255, 255));
    // White copies one pixel to each side outline the text; they come first so that the coloured
    // text covers them.
    view->drawString(metrics->tData, x + 1, y, -999);
    view->drawString(metrics->tData, x - 1, y, -999);
    view->setForeColor(foreColor);
    view->drawString(metrics->tData, x, y, -999);
}

void rollOverDisplay::nextFrame(const uiEventRef& ev) {
    const double t = btnHooks::now();
    if (mode == 3) {
        if (t > waitingTo) {
            mode = 2;
            waitingUntil = t + 4 * waitAfter[size_t(firstTime)];
            mustRedraw(ev, 0);
        }
    } else if (mode == 2 || mode == 1) {
        if (waitingUntil < t) {
            mustRedraw(ev, 0);
            mode = 0;
        }
    }
}

void rollOverDisplay::leaveSprite(const uiEventRef& ev, bool atOnce) {
    if (mode == 0) return;
    if (mode == 1 || atOnce) {
        mode = 0;
        if (ev && ev->stage) ev->stage->theRollOver = nullptr;
    } else {
        mode = 1;
        // This is a quarter of the stay given on entry. Entering a neighbour in that time finds
        // mode 1 and skips the first wait.
        waitingUntil = btnHooks::now() + waitAfter[size_t(firstTime)];
    }
    mustRedraw(ev, 0);
}

void rollOverDisplay::mouseLeave(const uiEventRef& ev) { leaveSprite(ev, true); }
