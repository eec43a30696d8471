#include "canvas/uiCanvas.h"

#include "canvas/ui.h"
#include "canvas/uiHooks.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Menus.h"
#include "platform/gfx/Picture.h"

namespace {
// The framework's automatic busy cursor stays off while a canvas handler runs.
struct NoBusyCursor {
    NoBusyCursor() { plat::DisableAutoWaitCursor(); }
    ~NoBusyCursor() { plat::EnableAutoWaitCursor(); }
};
}  // namespace

uiCanvas::uiCanvas(plat::Window* window) : plat::Canvas(window) {}

uiCanvas::~uiCanvas() {
    // A tick may be running (the canvas went during it): the timer, which
    // holds itself for its tick, is told that its receiver is gone.
    if (beacon) beacon->caller = nullptr;
    beacon.reset();
    for (const auto& ev : {eventClic, eventDraw, eventOver, wasOverThis})
        if (ev) ev->stage = nullptr;
}

void uiCanvas::refresh(bool keepBackground) { Refresh(!keepBackground); }

void uiCanvas::refreshRect(int32_t x, int32_t y, int32_t w, int32_t h, bool keepBackground) {
    RefreshRect(x, y, w, h, !keepBackground);
}

void uiCanvas::Close() {
    const uiCanvasRef alive = holdDuringEvent();
    if (!beacon) return;
    beacon->setEnabled(false);
    beacon->setMode(plat::Timer::ModeOff);
}

void uiCanvas::Open() {
    NoBusyCursor quiet;
    if (auto arrow = uiHooks::callArrowCursor()) setMouseCursor(arrow);
    init();
}

void uiCanvas::Paint(const plat::GraphicsRef& g) {
    const uiCanvasRef alive = holdDuringEvent();
    NoBusyCursor quiet;
    draw(g, true);
}

void uiCanvas::init() {
    eventClic = uiEvent::make(this, "CLIC");
    eventClic->isMultipleClickAware = true;
    eventOver = uiEvent::make(this, "OVER");
    eventDraw = uiEvent::make(this, "DRAW");
    wasOverThis = uiEvent::make(this);
    snapEventDraw();
    beacon = uiTimer::make(kFramePeriodMs, this);
    forceRedraw = true;
    justResized = true;
    BVG = bGraphics::make();
    BFG = bGraphics::make();
    theDocument = nullptr;
    theInterface = nullptr;
    bufferFinder = nullptr;
    bufferView = nullptr;
    iHaveTheFocus = true;
}

void uiCanvas::checkWindowResize() {
    const int32_t w = Width(), h = Height();
    const double ratio = PixelRatio();
    if (bufferFinder && bufferFinder->Width() == w && bufferFinder->Height() == h && bufferView &&
        bufferView->PixelRatio() == ratio)
        return;
    // A size the platform cannot make a picture of (none, or too large)
    // leaves the canvas without pictures: it draws nothing until the size
    // changes again. The view picture has the screen's density, so that
    // everything is drawn on device pixels; the hit-test picture keeps one
    // pixel a pixel, where the mouse points.
    bufferView = plat::Picture::NewPicture(w, h, 24, ratio);
    bufferFinder = bufferView ? plat::Picture::NewPicture(w, h, 24) : nullptr;
    if (bufferView && bufferFinder) {
        bufferView->Graphics()->setUseOldRenderer(false);
        bufferFinder->Graphics()->setUseOldRenderer(true);
    } else {
        bufferView = nullptr;
        bufferFinder = nullptr;
    }
    redrawNeeded = true;
    forceRedraw = true;
    if (!BVG) BVG = bGraphics::make();
    if (!BFG) BFG = bGraphics::make();
    BVG->use(bufferView, nullptr);
    BFG->use(bufferFinder, nullptr);
    justResized = true;
}

void uiCanvas::draw(const plat::GraphicsRef& g, bool snap) {
    checkWindowResize();
    if (forceRedraw || redrawNeeded || partialAsked) drawInternal(g, snap);
    paintTheBuffer(g);
    drawingDone();
}

void uiCanvas::drawInternal(const plat::GraphicsRef&, bool snap) {
    uiHooks::callProfilerStart(5, "REDRAW EVERY THING");
    struct Done {
        uiCanvas* c;
        ~Done() {
            uiHooks::callProfilerStop(5);
            c->drawingDocument = false;
            c->redrawNeeded = false;
            c->forceRedraw = false;
            c->drawingAll = false;
            c->partialAsked = false;
            c->keptAreas.clear();
            c->caretBandClose();
        }
    } done{this};
    caretBand = caretBandState();
    drawingAll = true;
    if (snap) snapEventDraw();
    if (!bufferView || !bufferFinder) return;
    const int32_t w = bufferView->Width(), h = bufferView->Height();
    bufferView->Graphics()->ClearRect(0, 0, w, h);
    bufferFinder->Graphics()->ClearRect(0, 0, w, h);
    if (theDialog) {
        drawingDocument = true;
        if (theDocument) theDocument->draw(eventDraw, BVG, nullptr);
        drawingDocument = false;
        if (theInterface) theInterface->draw(eventDraw, BVG, nullptr);
        theDialog->draw(eventDraw, BVG, BFG);
    } else {
        drawingDocument = true;
        if (theDocument) theDocument->draw(eventDraw, BVG, BFG);
        drawingDocument = false;
        if (theInterface) theInterface->draw(eventDraw, BVG, BFG);
    }
    if (theRollOver) theRollOver->draw(eventDraw, BVG, nullptr);
    if (thePopup) thePopup->draw(eventDraw, BVG, BFG);
}

void uiCanvas::paintTheBuffer(const plat::GraphicsRef& g) {
    justResized = false;
    if (!bufferView) return;
    if (ui::DEBUG_PAINT_FINDER) {
        bufferView->setTransparent(true);
        if (g && bufferFinder) g->DrawPicture(bufferFinder, 0, 0);
    } else {
        bufferView->setTransparent(false);
    }
    if (!ui::DEBUG_DONTPAINT_BUFFER && g) g->DrawPicture(bufferView, 0, 0);
}

void uiCanvas::drawRemote() {
    forceRedraw = true;
    draw(Graphics(), false);
}

void uiCanvas::pleaseRedraw(int32_t n) {
    redrawNeeded = true;
    emptyRefresh = n;
}

void uiCanvas::serveRedrawRequests() {
    if (emptyRefresh > 0) {
        redrawNeeded = true;
        --emptyRefresh;
    }
    if (partialAsked && !redrawNeeded && !forceRedraw && drawPartial()) return;
    if (redrawNeeded || partialAsked) draw(Graphics(), false);
}

void uiCanvas::showDialog(const uiSpriteRef& sp) {
    if (sp) clearFinder();
    redrawNeeded = true;
    const bool changed = !theDialog != !sp;
    theDialog = sp;
    // The window's menus follow the dialog (some are off while one shows):
    // their titles are prepared again now, not at the next menu opened.
    if (changed)
        plat::whenHandlersDone([weak = weak_from_this()] {
            if (auto self = weak.lock())
                if (plat::Window* w = self->window()) plat::prepareMenus(w);
        });
}

void uiCanvas::showPopup(const uiSpriteRef& sp) {
    if (sp) clearFinder();
    redrawNeeded = true;
    thePopup = sp;
    popupSnapTaken = false;
    if (sp && plat::Keyboard::AsyncShiftKey()) {
        theRollOver = nullptr;
        drawRemote();
        snapShotPopup();
    }
}

void uiCanvas::snapShotPopup() {
    if (!thePopup || popupSnapTaken) return;
    popupSnapTaken = true;  // before the call: it shows a box
    uiHooks::callTakeSnapShot(bufferView, 0);
}

void uiCanvas::clearFinder() {
    if (bufferFinder) bufferFinder->Graphics()->ClearRect(0, 0, Width(), Height());
}

void uiCanvas::sleep() {
    // Asleep (behind the print and page setup dialogs) the canvas hears no
    // key's release: a tool lent by a held key goes back first, and the
    // tool buttons show it before the dialog comes up.
    if (!havingBadDreams) giveBackLentTool(true);
    havingBadDreams = true;
    if (!beacon) return;
    beacon->setMode(plat::Timer::ModeOff);
    beacon->setEnabled(false);
}

void uiCanvas::wake() {
    havingBadDreams = false;
    if (!beacon || beacon->Enabled()) return;
    beacon->setEnabled(true);
    beacon->setMode(plat::Timer::ModeMultiple);
    beacon->Reset();
}
