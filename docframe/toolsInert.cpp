/*
 * Holds a tool that refuses each press and one that only draws a band. toolCreate clears the focus
 * and the selection at the press, follows the pointer in xy2 and leaves the view's floating slot
 * at the release. The band is drawn from the pixel points, while selRect holds the same area in
 * world units.
 */
#include "docframe/toolsInert.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/toolSupport.h"

bool toolClick::mouseDown(const uiEventRef&) { return false; }

void toolClick::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursDoigt"); }

toolCreate::toolCreate(int32_t kind)
    : selRect(std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0))),
      xy(bPoint::make(0, 0)),
      xy2(bPoint::make(0, 0)),
      which(kind) {}

bool toolCreate::mouseDown(const uiEventRef& ev) {
    auto view = toolSupport::viewOf(ev);
    if (!view) return false;
    curView = view;
    xy->x = xy2->x = ev->mousex;
    xy->y = xy2->y = ev->mousey;
    ev->stage->activateEditor(ev, nullptr);
    view->selectClear(ev);
    view->spriteFlotting = shared_from_this();
    mustRedraw(ev, 0);
    return true;
}

void toolCreate::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (!current || current->still) return;
    toolSupport::setCursor(current, "cursGrid");
    xy2->x = current->mousex;
    xy2->y = current->mousey;
    auto view = curView.lock();
    if (!view) return;
    if (!(pressEvent && pressEvent->shiftDown)) view->selectClear(current);
    // Without a context the offset is 0 and the zoom 1, so world units equal pixels.
    const double sx = view->ctx ? view->ctx->sx : 0, sy = view->ctx ? view->ctx->sy : 0;
    const double z = view->ctx ? view->ctx->z : 1;
    selRect->becomes((xy->x - sx) / z, (xy->y - sy) / z, (xy2->x - xy->x) / z, (xy2->y - xy->y) / z);
    // With sx 100 and z 2, a press at 300 dragged to 200 gives x 100 and width -50, normalised to
    // x 50 and width 50. xy and xy2 keep their order, since drawBand sorts them itself.
    selRect->normalize();
    mustRedraw(current, 0);
}

void toolCreate::mouseUp(const uiEventRef&, const uiEventRef& current) {
    if (current && current->stage && current->stage->theDocument) current->stage->theDocument->spriteFlotting = nullptr;
    mustRedraw(current, 0);
    mouseMove(current);
}

void toolCreate::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursGrid"); }

void toolCreate::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    toolSupport::drawBand(view, xy, xy2, plat::Color(0xCC, 0xCC, 0xEE));
}
