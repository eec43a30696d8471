/*
 * Turns a press, drag and release into selection and move requests to the document view. mouseDown
 * looks at what lies under the pointer and records the outcome in onNothing, xy and curView;
 * mouseDrag and mouseUp read these, with dragOnce, to tell a band, a move and a plain click apart.
 * For a band the tool also puts itself in the view's spriteFlotting slot, which mouseUp empties.
 * The view is held weakly, so a drag after it has gone does nothing.
 */
#include "docframe/toolSelect.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/toolSupport.h"
#include "editing/uiEditor.h"
#include "editing/uiTextEditor.h"
#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "store/ddUtils.h"

toolSelect::toolSelect()
    : xy(bPoint::make(0, 0)),
      xy2(bPoint::make(0, 0)),
      selRect(std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0))) {}

namespace {
// The document object that answers for the sprite: the object or the owner
// of an editor, as the view's responsible object.
kivObjectRef responsibleFor(const kivViewRef& view, const uiSpriteRef& sprite) {
    // A nil result, also for an editor whose owner is not a kivObject, makes mouseDown treat the
    // sprite as a foreign one and pass it the press.
    if (auto object = std::dynamic_pointer_cast<kivObject>(sprite)) return view->respConcerned(object);
    if (auto editor = std::dynamic_pointer_cast<uiEditor>(sprite))
        if (auto owner = std::dynamic_pointer_cast<kivObject>(editor->owner())) return view->respConcerned(owner);
    return nullptr;
}
}  // namespace

bool toolSelect::mouseDown(const uiEventRef& ev) {
    // Forgotten first, so that after a press outside a document view a drag finds no earlier view
    // to act on.
    curView.reset();
    auto view = toolSupport::viewOf(ev);
    if (!view) return false;
    curView = view;
    uiCanvas* canvas = ev->stage;
    onNothing = !ev->sp;
    addSelect = ev->shiftDown;
    xy->x = xy2->x = ev->mousex;
    xy->y = xy2->y = ev->mousey;
    dragOnce = false;
    bool taken = true;
    bool keepFocus = false;
    if (onNothing) {
        // The view has first claim on a press over empty space. If it takes it, the selection, the
        // focus and the floating slot are left as they are.
        if (view->mouseDown(ev)) return true;
        if (!addSelect) view->selectClear(ev);
        view->spriteFlotting = shared_from_this();
    } else if (kivObjectRef r = responsibleFor(view, ev->sp)) {
        // An object with dontSelect clears the selection as empty space does, but onNothing stays
        // false, so dragging from it sweeps no band.
        if (r->dontSelect) {
            if (!addSelect) view->selectClear(ev);
        } else {
            if (addSelect && r->selected()) {
                view->selectRemove(r);
                // The press is reported as not taken, yet the focus change and redraw below still
                // happen.
                taken = false;
            } else if (addSelect) {
                view->selectAdd(r);
            } else if (r->selected()) {
                // Pressing an object that is already selected keeps the whole selection, so a drag
                // can move all of it. Clearing here would reduce three selected objects to the one
                // pressed.
                keepFocus = true;
            } else {
                view->selectClear(ev);
                view->selectAdd(r);
            }
            view->selectionToFront(view->selection);
        }
    } else {
        // Another sprite: it gets the press. When that press made an editor
        // the focused one, the focus it chose stays.
        const focusABLERef before = canvas->theEditor;
        if (!uiTool::mouseDown(ev)) return false;
        if (canvas->theEditor != before) keepFocus = true;
    }
    if (!keepFocus) canvas->activateEditor(ev, nullptr);
    mustRedraw(ev, 0);
    return taken;
}

void toolSelect::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (!current || current->still) return;
    auto view = curView.lock();
    if (!view) return;
    view->scrollForDragging(current);
    const bGContextRef& t = view->ctx;
    if (onNothing) {
        toolSupport::setCursor(current, "cursGrid");
        xy2->x = current->mousex;
        xy2->y = current->mousey;
        // World value = (pixel - offset) / zoom, and without a context pixels count as world
        // units. With sx 100 and z 2, a press at 300 dragged to 200 gives x 100 and width -50. The
        // offset cancels out in a width, so only the origin subtracts it.
        const double sx = t ? t->sx : 0, sy = t ? t->sy : 0, z = t ? t->z : 1;
        selRect->becomes((xy->x - sx) / z, (xy->y - sy) / z, (xy2->x - xy->x) / z, (xy2->y - xy->y) / z);
        // Without Shift the selection is rebuilt at each drag event, so objects the band has left
        // drop out. With Shift, whatever it touched once stays selected.
        if (!(pressEvent && pressEvent->shiftDown)) view->selectClear(current);
        // The objects' own test normalises both rectangles, so a band swept
        // up and to the left touches what the same band swept down does.
        const kivListRef& content = view->content;
        for (int32_t i = 0; i <= content->uBound(); ++i) {
            kivObjectRef o = content->getObj(i);
            if (o && o->isTouchedBy(selRect)) view->selectAdd(o);
            if (ddUtils::yieldHook) ddUtils::yieldHook();
        }
        mustRedraw(current, 0);
        return;
    }
    // A move begins only once the pointer has left the press pixel.
    if (!dragOnce && pressEvent && plat::toInt32(current->mousex) == plat::toInt32(pressEvent->mousex) &&
        plat::toInt32(current->mousey) == plat::toInt32(pressEvent->mousey))
        return;
    // Once the move has begun, a return to the press pixel is handled too, so the selection can be
    // dragged back to its starting place.
    xy2->x = current->mousex;
    xy2->y = current->mousey;
    mathAndGraphics::mouse2world(xy2, t);
    if (!dragOnce) {
        // The press point is converted only once, when the move begins. xy2 is refilled with
        // pixels at each event, but xy is not, so a second conversion would apply the transform
        // twice.
        mathAndGraphics::mouse2world(xy, t);
        view->toolSelectDragBegin(current);
        dragOnce = true;
    }
    // The distance from the press point, not from the previous drag event.
    const double dx = xy2->x - xy->x, dy = xy2->y - xy->y;
    // Nil when the press landed on an editor rather than directly on an object.
    auto grabbed = std::dynamic_pointer_cast<kivObject>(pressEvent ? pressEvent->sp : nullptr);
    view->toolSelectDragDuring(current, xy, xy2, dx, dy, grabbed);
    mustRedraw(current, 0);
}

void toolSelect::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (current && current->stage && current->stage->theDocument) current->stage->theDocument->spriteFlotting = nullptr;
    auto view = curView.lock();
    if (onNothing) {
        trace::put(selRect->toStr());
    } else if (dragOnce) {
        // dragOnce is set right after toolSelectDragBegin, so the end is sent only for a move that
        // was begun.
        if (view) view->toolSelectDragEnd(current);
    } else {
        uiTool::mouseUp(pressEvent, current);
    }
    if (current && current->stage) mustRedraw(current, 0);
}

void toolSelect::mouseUpDouble(const uiEventRef&, const uiEventRef& current) {
    if (auto view = curView.lock()) view->toolDoubleClicEdit(current);
}

void toolSelect::mouseMove(const uiEventRef& ev) {
    // Clears a band still floating when the pointer moves again without a release having emptied
    // the slot.
    toolSupport::dropFloating(ev, this);
    uiSpriteRef sp = ev ? ev->sp : nullptr;
    if (!sp || std::dynamic_pointer_cast<kivObject>(sp) || std::dynamic_pointer_cast<uiTextEditor>(sp))
        toolSupport::setCursor(ev, "cursFleche");
    else
        uiTool::mouseMove(ev);
}

void toolSelect::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef&) {
    // xy and xy2 are canvas pixels only during a band; a move turns them into world units, which
    // drawBand cannot use.
    if (onNothing) toolSupport::drawBand(view, xy, xy2, plat::Color(0xEE, 0x22, 0x00));
}
