/*
 * Lays buttons out by moving a pen, renduX and renduY, that each added button or space pushes on.
 * Button positions are relative to the group; drawing works out the group's offset for the current
 * area and passes it to the buttons through ctxDraw. The pen and the last index are remembered as
 * the end of the fixed part, so later buttons can be dropped and replaced.
 */
#include "buttons/btnGroup.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

btnGroup::btnGroup(int32_t gapX, int32_t gapY, int32_t ax, int32_t ay) {
    margeX = gapX;
    margeY = gapY;
    alignX = ax;
    alignY = ay;
    BGF = bGraphics::make();
    BGV = bGraphics::make();
    ctxDraw = bGContext::make();
}

void btnGroup::newLine() {
    renduX = 0;
    renduY += biggestHeight + margeY;
}

void btnGroup::addButton(const btnToolRef& button) {
    plat::require(button);
    // Buttons are placed by their middle. With a gap of 5, a first button 30 wide goes to x = 15
    // and moves the pen to 35; a second, 20 wide, goes to 45.
    const int32_t x = plat::toInt32(renduX + button->width / 2.0);
    const int32_t y = plat::toInt32(renduY + button->height / 2.0);
    button->moveTo(x, y);
    addBlindly(button);
    renduX += button->width + margeX;
    biggestHeight = std::max(biggestHeight, button->height);
}

btnToolRef btnGroup::createButton(const ActionnABLERef& responder, const std::string& kind, bool toggles,
                                  bool noGreyed, const std::string& iconName) {
    auto b = btnTool::make(responder, kind, iconName, toggles, noGreyed, nullptr);
    addButton(b);
    return b;
}

void btnGroup::addSpace(int32_t w) { renduX += w + margeX; }

void btnGroup::setMarges(int32_t x, int32_t y) {
    outMargeX = x;
    outMargeY = y;
}

void btnGroup::prepareCtx(int32_t w, int32_t h) {
    int32_t ox = 0, oy = 0;
    // In an area 200 wide, a line of 80 with a margin of 10 starts at 10, 60 or 110. Other values
    // of alignX leave 0.
    if (alignX == 1) ox = outMargeX;
    else if (alignX == 2) ox = plat::toInt32(w / 2.0 - renduX / 2.0);
    else if (alignX == 3) ox = w - outMargeX - renduX;
    if (alignY == 1) oy = outMargeY;
    else if (alignY == 2) oy = plat::toInt32(h / 2.0 - biggestHeight / 2.0);
    else if (alignY == 3) oy = h - outMargeY - biggestHeight;
    ctxDraw->sx = ox;
    ctxDraw->sy = oy;
}

void btnGroup::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!view) return;
    // This assigns the offsets anew, so adding the outer ones below doesn't pile up from one
    // drawing to the next.
    prepareCtx(view->width(), view->height());
    const bGContextRef& outer = view->Context();
    if (outer) {
        ctxDraw->sx += outer->sx;
        ctxDraw->sy += outer->sy;
        ctxDraw->z = outer->z;
    } else {
        ctxDraw->z = 1.0;
    }
    BGV->use(view, ctxDraw);
    BGF->use(finder, ctxDraw);
    uiList::draw(ev, BGV, BGF);
}

void btnGroup::fixedPartHere() {
    fixedPartX = renduX;
    // An index, not a count: after two fixed buttons it is 1, and cleaning removes entry 2 until
    // none is left behind it.
    fixedPartTot = uBound();
}

void btnGroup::fixedPartClean() {
    renduX = fixedPartX;
    while (uBound() > fixedPartTot) removeBlindly(fixedPartTot + 1);
}

void btnGroup::fixedPartAdd(const uiListRef& list, int32_t space) {
    fixedPartClean();
    // A null list just leaves the fixed part.
    if (!list) return;
    for (int32_t i = 0; i <= list->uBound(); ++i) {
        auto b = std::dynamic_pointer_cast<btnTool>(list->getBlindly(i));
        if (b) addButton(b);
        else addSpace(space);
    }
}
