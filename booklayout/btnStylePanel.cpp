/*
 * Shows a strip of style cells and reports a newly picked one to its responder. Drawing records
 * where the strip lies on the canvas, and a later click is turned into a cell index from that
 * position.
 */
#include "booklayout/btnStylePanel.h"

#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "product/focusPoint.h"

btnStylePanel::btnStylePanel(const ActionnABLERef& responder) {
    active();
    resp = responder;
    if (uiHooks::getAppBmp) {
        ima[0] = uiHooks::getAppBmp("ico 5pagesTop");
        ima[1] = uiHooks::getAppBmp("ico 5pagesBot");
    }
    topOrBot = 0;
    loc = bPoint::make(0, 0);
    // The first picture sets the size for both; the second is drawn at the same width and height.
    if (ima[0] && ima[0]->pic) {
        width = ima[0]->pic->Width();
        height = ima[0]->pic->Height();
    } else {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
}

void btnStylePanel::moveTo(int32_t x, int32_t y) { uiButton::moveTo(x, y); }

void btnStylePanel::draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg) {
    const int32_t x = plat::toInt32(loc->x), y = plat::toInt32(loc->y);
    if (g) {
        // Kept for locate(), which compares it with the event's mousex; it must include the
        // context's origin.
        realX = x + plat::toInt32(g->sx());
        const bBitmapRef& strip = ima[size_t(topOrBot == 1 ? 1 : 0)];
        if (strip && strip->pic) g->drawBitmapSXSY(strip, x, y, width, height, 0, 0, width, height);
        globDrel::drawSelectionHalo(g, x + kCellStep * style + 2, y + 1, 38, height - 2);
    }
    if (hg && CLKID) {
        hg->setForeColor(CLKID->c);
        for (int32_t i = 0; i < kStyles; ++i) hg->fillRect(x + kCellStep * i, y, kCellWidth, height);
    }
}

int32_t btnStylePanel::locate(const uiEventRef& ev) const {
    plat::require(ev);
    // Each step moves q to the next cell's left edge. A click left of the strip gives 0, and one
    // past the end gives the last style.
    int32_t q = plat::toInt32(ev->mousex - realX);
    for (int32_t i = 0; i < kStyles; ++i) {
        if (q < kCellWidth) return i;
        q -= kCellStep;
    }
    return kStyles - 1;
}

void btnStylePanel::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    const int32_t s = locate(ev);
    if (s == style) return;
    // Set before the call, so the responder already finds the new style.
    style = s;
    if (ActionnABLERef r = resp.lock()) r->action(ev, shared_from_this(), plat::Variant());
}
