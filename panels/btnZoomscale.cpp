/*
 * Turns a press on the picture into a step in rendu and hands that step to the current view at the
 * release. Drawing comes first: it stores x0 and by, from which locate measures the mouse, and it
 * takes over the view's own step when the view or its zoomChosenByView has changed.
 */
#include "panels/btnZoomscale.h"

#include <algorithm>
#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivView.h"
#include "product/globDrelTexts.h"

btnZoomscale::btnZoomscale(const rollOverDisplayRef& display)
    : btnMarkedParts("ico ZOOMSCALE1.1", globDrel::MU("ro zoom"), display) {
    const int32_t w = icon[0]->width(), h = icon[0]->height();
    regPoint = bPoint::make(w / 2.0 - 5, h / 2.0 - 3);
    icon[0]->regPoint = regPoint;
    icon[1]->regPoint = regPoint;
    rendu = 2;
}

void btnZoomscale::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    inactif = canvas && canvas->theDialog;
    int32_t sx = 0, sy = 0;
    drawPicture(ev, view, finder, inactif, !inactif, sx, sy);
    x0 = int32_t(std::trunc(loc->x)) + sx - 28;
    by = int32_t(std::trunc(loc->y)) + sy + 11;
    // lastView stays as it was, so a view that became current meanwhile is still noticed once the
    // button is active again.
    if (inactif) return;

    // A view that became current, or that chose its step itself: show its
    // own step.
    auto current = std::dynamic_pointer_cast<kivView>(canvas ? canvas->theDocument : nullptr);
    // With the mouse button held down the step is not read, since that would overwrite the one
    // just pressed before the release applies it.
    if (current && (current != lastView.lock() || current->zoomChosenByView != lastChosen) && !ev->mousedown) {
        lastView = current;
        lastChosen = current->zoomChosenByView;
        rendu = current->zoomDirectGet(false);
    }
    if (!view || !mark->pic) return;
    view->drawBitmap(mark, x0 + kStepWidth * rendu, by + 2, mark->width(), mark->height(), 0, 0, mark->width(),
                     mark->height());
}

void btnZoomscale::locate(const uiEventRef& ev) {
    if (!ev) return;
    const int32_t dx = int32_t(std::trunc(ev->mousex)) - x0;
    const int32_t dy = int32_t(std::trunc(ev->mousey)) - by;
    if (dy <= 0) {
        // Between 23 and 43 the step stays as it is.
        if (dx <= 22) rendu = std::max(0, rendu - 1);
        else if (dx >= 44) rendu = std::min(4, rendu + 1);
    } else {
        // A dx of 30 gives 30 / 13 = step 2; 70 gives 5, held to 4.
        rendu = std::clamp(dx / kStepWidth, 0, 4);
    }
}

bool btnZoomscale::mouseDown(const uiEventRef& ev) {
    if (rollover) rollover->leaveSprite(ev, true);
    locate(ev);
    return true;
}

void btnZoomscale::mouseUp(const uiEventRef&, const uiEventRef& current) {
    // The step chosen at the press.
    auto keep = shared_from_this();
    action(current, keep, plat::Variant());
}

void btnZoomscale::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (auto view = std::dynamic_pointer_cast<kivView>(ev && ev->stage ? ev->stage->theDocument : nullptr))
        view->zoomDirectSet(ev, rendu);
}
