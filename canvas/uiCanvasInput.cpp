// The canvas's input side: presses, drags, releases, hovering, keys, the
// wheel, the keyboard focus, the focused editor and the cursor.
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/ModalDialogs.h"
#include "platform/gui/Window.h"

namespace {
// The framework's automatic busy cursor stays off while a canvas handler runs.
struct InputNoBusyCursor {
    InputNoBusyCursor() { plat::DisableAutoWaitCursor(); }
    ~InputNoBusyCursor() { plat::EnableAutoWaitCursor(); }
};

// A position that no sprite covers.
constexpr int32_t kNowhere = -1000;

std::string windowTitle(const uiCanvas& c) { return c.window() ? c.window()->title() : std::string(); }
}  // namespace

bool uiCanvas::MouseDown(int32_t x, int32_t y) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    wake();
    return mouseDownInternal(x, y);
}

void uiCanvas::MouseDrag(int32_t x, int32_t y) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    mouseDragInternal(x, y);
}

void uiCanvas::MouseUp(int32_t x, int32_t y) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    mouseUpInternal(x, y);
}

void uiCanvas::MouseMove(int32_t x, int32_t y) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    if (!iHaveTheFocus) return;
    snapThisEvent(eventOver, x, y);
    mouseLeaveAndEnter();
    if (thePopup && eventDraw->shiftDown) snapShotPopup();  // once per popup shown
}

void uiCanvas::MouseEnter() {}

void uiCanvas::MouseExit() {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    if (!iHaveTheFocus) return;
    snapThisEvent(eventOver, kNowhere, kNowhere);
    mouseLeaveAndEnter();
}

bool uiCanvas::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    mouseWheelInternal(x, y, deltaX, deltaY);
    return true;
}

bool uiCanvas::KeyDown(const std::string& key) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    wake();
    keyDownInternal(key);
    return true;
}

bool uiCanvas::PageKeyDown(const std::string& key) {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    wake();
    theRollOver = nullptr;
    snapEventDraw();
    // The page keys scroll the document: never typed into an editor (12
    // would be a page break), never taken by a panel.
    if (uiLayerRef r = theDocument) r->keyDown(eventDraw, key);
    return true;
}

void uiCanvas::GotFocus() {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    iHaveTheFocus = true;
    trace::put("canvas.GOTfocus() " + windowTitle(*this));
    snapEventDraw();
    // The keys that lent a tool may have been let go in another window:
    // the press that brings the keyboard back acts with the writer's tool.
    if (uiLayerRef d = theDocument; d && !eventDraw->commandDown && !eventDraw->spacebarDown && d->giveBackLentTool(eventDraw)) {
        redrawNeeded = true;
        snapEventDraw();
    }
    if (uiLayerRef r = theDocument) r->gettingFocus(eventDraw);
    if (uiLayerRef r = theInterface) r->gettingFocus(eventDraw);
    uiHooks::callGetSystemClipboard();
}

void uiCanvas::ModifierKeysReleased() {
    const uiCanvasRef alive = holdDuringEvent();
    // Also asleep (behind the print dialogs, told as each comes up): a tool
    // lent meanwhile goes back, and the tool buttons show it behind the
    // dialog.
    giveBackLentTool(true);
}

// The writer sees a key's letter within the frame: the redraw is not left
// to the tick. The countdown of further tick redraws (pleaseRedraw with a
// count) stays the tick's, as after any redraw made in between.
void uiCanvas::InputHandled() {
    const uiCanvasRef alive = holdDuringEvent();
    if (havingBadDreams || !(redrawNeeded || forceRedraw || partialAsked)) return;
    InputNoBusyCursor quiet;
    if (partialAsked && !redrawNeeded && !forceRedraw && drawPartial()) return;
    draw(Graphics(), false);
}

void uiCanvas::giveBackLentTool(bool drawNow) {
    uiLayerRef doc = theDocument;
    if (!doc) return;
    eventDraw->snap(this, MouseX(), MouseY());
    if (eventDraw->mousedown) return;  // a tool never changes while the button is held
    if (!doc->giveBackLentTool(eventDraw)) return;
    // The tool buttons show the tool now, also behind a dialog coming up.
    if (drawNow) drawRemote();
    else redrawNeeded = true;
}

void uiCanvas::LostFocus() {
    const uiCanvasRef alive = holdDuringEvent();
    InputNoBusyCursor quiet;
    iHaveTheFocus = false;
    trace::put("canvas.LOSTfocus() " + windowTitle(*this));
    // The next press, once the keyboard is back, begins a new click.
    if (eventClic) eventClic->chrono = 0;
    snapEventDraw();
    // The release of the keys that lent a tool goes to the window that has
    // the keyboard now: the writer's tool comes back at once.
    giveBackLentTool(false);
    if (uiLayerRef r = theDocument) r->loosingFocus(eventDraw);
    if (uiLayerRef r = theInterface) r->loosingFocus(eventDraw);
}

bool uiCanvas::mouseDownInternal(int32_t x, int32_t y) {
    theRollOver = nullptr;
    // The release of the previous press never came (the platform lost it):
    // end that press now, but outside every sprite, so that its target does
    // not take the new press's place for a completed click.
    if (wasClicked) mouseUpInternal(kNowhere, kNowhere);
    // A press after a modal dialog begins a new click: the writer dealt with
    // the dialog in between, however quickly.
    if (const unsigned long shown = plat::modalDialogsShown(); shown != dialogsBeforePress) {
        dialogsBeforePress = shown;
        eventClic->chrono = 0;
    }
    snapThisEvent(eventClic, x, y);
    if (uiSpriteRef target = eventClic->target) {
        if (target->mouseDown(eventClic)) {
            wasClicked = target;
            return true;
        }
    } else {
        eventClic->isBAD = false;
        // Each root is held while it runs: it may take itself off the canvas.
        const uiSpriteRef roots[] = {thePopup, theDialog, theInterface, theDocument};
        for (const uiSpriteRef& r : roots) {
            if (r && r->mouseDown(eventClic)) {
                eventClic->target = r;
                wasClicked = nullptr;
                return true;
            }
        }
    }
    // Not taken: no drag or release follows, and the next press is a single click.
    eventClic->chrono = 0;
    eventClic->isBAD = true;
    wasClicked = nullptr;
    eventOver->isBAD = true;
    return false;
}

void uiCanvas::mouseDragInternal(int32_t x, int32_t y) {
    if (eventClic->isBAD) return;
    snapThisEvent(eventOver, x, y);
    eventClic->possibleMultiple(eventOver);
    if (uiSpriteRef target = eventClic->target) target->mouseDrag(eventClic, eventOver);
}

void uiCanvas::mouseUpInternal(int32_t x, int32_t y) {
    if (eventClic->isBAD || !wasClicked) return;
    wasClicked = nullptr;
    snapThisEvent(eventOver, x, y);
    eventOver->mousedown = false;
    if (uiSpriteRef target = eventClic->target) {
        target->mouseUp(eventClic, eventOver);
        if (eventClic->multipleClick == 1) target->mouseUpDouble(eventClic, eventOver);
        else if (eventClic->multipleClick == 2) target->mouseUpTriple(eventClic, eventOver);
    }
    eventClic->isBAD = true;
    mouseLeaveAndEnter();
}

void uiCanvas::mouseLeaveAndEnter() {
    const uiSpriteRef cur = eventOver->target ? eventOver->target : eventOver->sp;
    const uiSpriteRef prev = wasOverThis->target ? wasOverThis->target : wasOverThis->sp;
    if (!eventOver->sp) {
        if (wasOverThis->sp && prev) prev->mouseLeave(eventOver);
        if (cur) cur->mouseMove(eventOver);
    } else if (eventOver->sp == wasOverThis->sp) {
        if (cur) cur->mouseMove(eventOver);
    } else {
        if (wasOverThis->sp && prev) prev->mouseLeave(eventOver);
        if (cur) cur->mouseEnter(eventOver);
    }
    wasOverThis->becomes(eventOver);
}

bool uiCanvas::keyDownInternal(const std::string& key) {
    theRollOver = nullptr;
    snapEventDraw();
    if (uiSpriteRef r = thePopup; r && r->keyDown(eventDraw, key)) return true;
    if (uiSpriteRef r = theDialog; r && r->keyDown(eventDraw, key)) return true;
    if (focusABLERef e = theEditor; e && e->keyDown(eventDraw, key)) {
        uiHooks::callObscureCursor();
        return true;
    }
    if (uiLayerRef r = theInterface; r && r->keyDown(eventDraw, key)) return true;
    if (uiLayerRef r = theDocument; r && r->keyDown(eventDraw, key)) return true;
    return true;
}

bool uiCanvas::mouseWheelInternal(int32_t, int32_t, int32_t deltaX, int32_t deltaY) {
    theRollOver = nullptr;
    snapEventDraw();
    if (uiSpriteRef r = thePopup; r && r->mouseWheel(eventDraw, deltaX, deltaY)) return true;
    if (uiSpriteRef r = theDialog; r && r->mouseWheel(eventDraw, deltaX, deltaY)) return true;
    if (focusABLERef e = theEditor; e && e->mouseWheel(eventDraw, deltaX, deltaY)) {
        uiHooks::callObscureCursor();
        return true;
    }
    if (uiLayerRef r = theInterface; r && r->mouseWheel(eventDraw, deltaX, deltaY)) return true;
    if (uiLayerRef r = theDocument; r && r->mouseWheel(eventDraw, deltaX, deltaY)) return true;
    return true;
}

void uiCanvas::activateEditor(const uiEventRef& ev, const focusABLERef& editor) {
    if (editor == theEditor) return;
    if (focusABLERef old = theEditor) {
        old->focusLoosing(ev);
        theEditor = nullptr;
    }
    if (editor && editor->focusGetting(ev)) theEditor = editor;
}

void uiCanvas::cursor(const plat::MouseCursorRef& c) {
    if (!iHaveTheFocus) return;
    plat::MouseCursorRef shown = c ? c : uiHooks::callArrowCursor();
    if (!shown) {
        trace::put("Cursor is still nil.. something bad happened with the cursors!!");
        return;
    }
    if (shown == lastCursor) return;
    setMouseCursor(shown);
    lastCursor = shown;
}

void uiCanvas::takeKeyboardFocus() { SetFocus(); }

void uiCanvas::bringIntoFocus() {
    if (plat::Window* w = window()) w->show();
    takeKeyboardFocus();
}
