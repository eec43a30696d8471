// The canvas's hit test, its event snapping and its frame tick.
#include "canvas/clkIDmanagement.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/ModalDialogs.h"
#include "platform/gfx/Picture.h"

uiSpriteRef uiCanvas::locateInFinder(int32_t x, int32_t y) {
    if (!bufferFinder || x < 1 || y < 1 || x >= bufferFinder->Width() || y >= bufferFinder->Height()) return nullptr;
    return clkIDmanagement::clkid2obj(bufferFinder->Graphics()->Pixel(x, y));
}

void uiCanvas::snapThisEvent(const uiEventRef& ev, int32_t x, int32_t y) {
    plat::require(ev);
    ev->snap(this, x, y);
    if (!iHaveTheFocus) {
        ev->snapTargets(nullptr, nullptr);
        return;
    }
    uiSpriteRef sprite = locateInFinder(x, y);
    ev->sp = sprite;
    ev->target = nullptr;
    uiSpriteRef tool;
    if ((!sprite || sprite->toolSheep) && !theDialog && !thePopup && theDocument) tool = theDocument->tool(ev);
    ev->snapTargets(sprite, tool);
}

void uiCanvas::snapEventDraw() { snapThisEvent(eventDraw, MouseX(), MouseY()); }

// Without the keyboard focus (behind a dialog that just closed, a window in
// the background) the tick still runs the views' steps and serves the
// redraws they ask for: only the hover, the caret's blinking (it stands
// visible) and the roll-over tip wait for the focus.
void uiCanvas::nextFrame() {
    const uiCanvasRef alive = holdDuringEvent();
    if (havingBadDreams) return;
    plat::DisableAutoWaitCursor();
    struct Restore {
        ~Restore() { plat::EnableAutoWaitCursor(); }
    } restore;
    // While a modal dialog is up the canvas hears no key, whatever its focus
    // says yet, and the keys that read as held may be those of the dialog's
    // own shortcut: no tool is lent meanwhile, and one lent goes back.
    const bool modal = plat::modalDialogIsUp();
    const bool focused = iHaveTheFocus && !modal;
    snapEventDraw();
    eventDraw->still = true;
    // Without the keyboard the canvas hears no key: the keys that lent a
    // tool may have been let go where a window of the program could not
    // hear it either (behind a modal window).
    if (uiLayerRef d = theDocument; !focused && d && !eventDraw->mousedown &&
                                    (modal || (!eventDraw->commandDown && !eventDraw->spacebarDown)) &&
                                    d->giveBackLentTool(eventDraw))
        redrawNeeded = true;
    if (focused && !eventDraw->mousedown && eventDraw->target) eventDraw->target->mouseMove(eventDraw);
    if (focusABLERef editor = theEditor) editor->nextBlinking(eventDraw, focused);
    // Each root is held while it runs: a root may take itself off the canvas.
    if (uiSpriteRef r = thePopup) r->nextFrame(eventDraw);
    if (uiSpriteRef r = theDialog) r->nextFrame(eventDraw);
    if (uiLayerRef r = theInterface) r->nextFrame(eventDraw);
    if (uiLayerRef r = theDocument) r->nextFrame(eventDraw);
    if (uiSpriteRef r = theRollOver; r && focused) r->nextFrame(eventDraw);
    serveRedrawRequests();
}
