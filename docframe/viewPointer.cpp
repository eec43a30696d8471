/*
 * Ties an edit inside a document view to the view under its press, and rewrites mouse positions in
 * the event itself, so each event must be converted only once.
 */
#include "docframe/viewPointer.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "foundation/mathAndGraphics.h"

kivViewRef documentViewOf(const uiEventRef& ev) {
    return ev && ev->stage ? std::dynamic_pointer_cast<kivView>(ev->stage->theDocument) : nullptr;
}

namespace {
void toWorld(const uiEventRef& ev, const bGContextRef& ctx) {
    bPointRef p = bPoint::make(ev->mousex, ev->mousey);
    mathAndGraphics::mouse2world(p, ctx);
    ev->mousex = p->x;
    ev->mousey = p->y;
}
}  // namespace

bool viewPointer::takePress(const uiEventRef& ev) {
    kivViewRef view = documentViewOf(ev);
    if (!view) return false;
    curView = view;
    ctx = view->ctx;
    toWorld(ev, ctx);
    return true;
}

bool viewPointer::followDrag(const uiEventRef& current) {
    kivViewRef view = curView.lock();
    // Scrolling comes first because the view gets the event while it still holds its unconverted
    // position.
    bool scrolled = view && view->scrollForDragging(current);
    if (ctx) toWorld(current, ctx);
    return scrolled;
}
