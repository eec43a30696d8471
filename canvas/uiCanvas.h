#pragma once
// The canvas control of every window that shows sprites. It holds five
// roots (document layer, interface layer, dialog, roll-over tip, popup),
// redraws them from scratch into a view picture and a hit-test picture of
// its own size, copies the view picture to the screen, finds the sprite
// under the mouse by reading one pixel of the hit-test picture, and ticks
// every 50 ms.
//
// Nothing draws itself on the screen: a sprite asks for a redraw
// (pleaseRedraw), which the next frame ticks serve; a redraw asked by an
// input event is drawn as soon as its handler ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiEvent.h"
#include "canvas/uiInterfaces.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "canvas/uiTimer.h"
#include "foundation/bGraphics.h"
#include "platform/gui/Canvas.h"
#include "platform/gfx/MouseCursor.h"

class uiCanvas;
using uiCanvasRef = std::shared_ptr<uiCanvas>;

// Every event the canvas dispatches (press, drag, release, move, exit, wheel,
// keys, focus, paint, frame tick) holds the canvas for its length: a handler
// may drop the last reference to the canvas (a close button, a window closed
// from a tick), and the canvas with its roots and sprites is freed only once
// the event returns.
class uiCanvas : public plat::Canvas, public uiBeaconable, public std::enable_shared_from_this<uiCanvas> {
public:
    static constexpr int32_t kFramePeriodMs = 50;

    uiTimerRef beacon;              // the frame timer
    bGraphicsRef BFG;               // on the hit-test picture, no transform
    plat::PictureRef bufferFinder;  // the hit-test picture
    plat::PictureRef bufferView;    // the view picture
    bGraphicsRef BVG;               // on the view picture, no transform
    bool drawingDocument = false;   // true while the document layer draws
    int32_t emptyRefresh = 0;       // further ticks that must each redraw
    uiEventRef eventClic;           // the press event, "CLIC"
    unsigned long dialogsBeforePress = 0;  // modal dialogs shown before the last press
    uiEventRef eventDraw;           // the draw event, "DRAW"
    uiEventRef eventOver;           // the move event, "OVER"
    bool forceRedraw = true;        // redraw at the next paint
    bool havingBadDreams = false;   // asleep: the tick does nothing
    bool iHaveTheFocus = true;
    bool justResized = true;        // new pictures not yet copied to the screen
    plat::MouseCursorRef lastCursor;
    bool redrawNeeded = false;      // a redraw has been asked for
    uiSpriteRef theDialog;
    uiLayerRef theDocument;
    focusABLERef theEditor;         // set only through activateEditor
    uiLayerRef theInterface;
    uiSpriteRef thePopup;
    bool popupSnapTaken = false;    // a screenshot of the shown popup was saved
    uiSpriteRef theRollOver;
    uiSpriteRef wasClicked;
    uiEventRef wasOverThis;         // the previous-move event

    // The control lies in the window (none: a control of its own).
    explicit uiCanvas(plat::Window* window = nullptr);
    // A new control, opened (its Open event has run: events, timer and
    // surfaces are made), ready for its owner to set the roots.
    static uiCanvasRef make(plat::Window* window = nullptr) {
        auto c = std::make_shared<uiCanvas>(window);
        c->open();
        return c;
    }
    ~uiCanvas() override;

    // The framework's Refresh and RefreshRect.
    virtual void refresh(bool keepBackground);
    virtual void refreshRect(int32_t x, int32_t y, int32_t w, int32_t h, bool keepBackground);

    // Framework events.
    void Close() override;
    void Open() override;
    void Paint(const plat::GraphicsRef& g) override;
    bool MouseDown(int32_t x, int32_t y) override;
    void MouseDrag(int32_t x, int32_t y) override;
    void MouseUp(int32_t x, int32_t y) override;
    void MouseMove(int32_t x, int32_t y) override;
    void MouseEnter() override;
    void MouseExit() override;
    bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
    bool KeyDown(const std::string& key) override;
    // Page Up (11) and Page Down (12): to the document layer alone.
    bool PageKeyDown(const std::string& key) override;
    void GotFocus() override;
    void LostFocus() override;
    void ModifierKeysReleased() override;
    // After a key, a press, a drag, a release or a wheel turn: a redraw it
    // asked for is drawn now, not at the next tick.
    void InputHandled() override;
    // The document layer gives back a tool lent by keys let go meanwhile;
    // drawn at once or at the next tick.
    void giveBackLentTool(bool drawNow);

    // Input routing. A press goes to the event's target (the sprite under
    // the mouse, or the document's tool); only without a target is it
    // offered to the popup, the dialog, the interface and the document
    // layer. True: the press was taken.
    virtual bool mouseDownInternal(int32_t x, int32_t y);
    virtual void mouseDragInternal(int32_t x, int32_t y);
    virtual void mouseUpInternal(int32_t x, int32_t y);
    // Sends leave, enter or move for where the move event now is.
    virtual void mouseLeaveAndEnter();
    // Offered to the popup, the dialog, the focused editor, the interface
    // and the document layer until one takes it; always true.
    virtual bool keyDownInternal(const std::string& key);
    virtual bool mouseWheelInternal(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);

    // Changes the focused editor: the old one loses the focus, the new one
    // (may be nil) keeps it only when its focusGetting accepts.
    virtual void activateEditor(const uiEventRef& ev, const focusABLERef& editor);
    // The control's cursor, only with the focus; nil stands for the arrow.
    virtual void cursor(const plat::MouseCursorRef& c);
    virtual void takeKeyboardFocus();
    // Shows the window, then takes the keyboard focus.
    virtual void bringIntoFocus();

    // Re-makes both pictures when the control's size has changed.
    virtual void checkWindowResize();
    // Empties the hit-test picture: nothing can be hit until the next redraw.
    virtual void clearFinder();
    // Redraws when something is pending, then copies the view picture onto g.
    virtual void draw(const plat::GraphicsRef& g, bool snap);
    // The full redraw of every root into both pictures.
    virtual void drawInternal(const plat::GraphicsRef& g, bool snap);
    // Redraws everything now and copies it to the screen.
    virtual void drawRemote();
    virtual void init();
    // The sprite whose hit colour lies at the pixel, or nil.
    virtual uiSpriteRef locateInFinder(int32_t x, int32_t y);
    void nextFrame() override;
    virtual void paintTheBuffer(const plat::GraphicsRef& g);
    // A redraw at the next tick and at each of the n - 1 ticks after it.
    virtual void pleaseRedraw(int32_t n);
    virtual void showDialog(const uiSpriteRef& sp);
    virtual void showPopup(const uiSpriteRef& sp);
    // Saves a screenshot of the view picture while a popup is shown, once
    // per showing of a popup: further calls do nothing until the next
    // showPopup (each would write one more file and show one more box).
    virtual void snapShotPopup();
    virtual void sleep();
    virtual void snapEventDraw();
    virtual void snapThisEvent(const uiEventRef& ev, int32_t x, int32_t y);
    virtual void wake();

    // The redraw step that ends every working tick.
    void serveRedrawRequests();

    // ---- A redraw of part of the canvas (uiCanvasPartial.cpp). An input
    // that changed nothing in these canvas rectangles (its caller vouches
    // for them: rows of a text that the edit did not touch) asks a redraw
    // of the rest only: the pictures are cleared and drawn under a clip that
    // leaves the kept rectangles alone (each sprite's visibility test skips
    // what lies outside it), and the push compares and sends only the rest.
    // Any other redraw asked meanwhile (pleaseRedraw, a second such call)
    // makes it a redraw of everything.
    using area = plat::Graphics::ClipRect;
    void pleaseRedrawExcept(const std::vector<area>& unchanged);
    // The rectangles a partial redraw draws: the canvas less the kept ones.
    static std::vector<area> areasLeft(int32_t width, int32_t height, const std::vector<area>& kept);
    // Redraws of part of the canvas done so far (for tests).
    uint64_t partialRedraws() const { return partialCount; }

    // ---- The focused editor's blinking caret (uiCanvasCaret.cpp). While
    // the editor that has the focus draws on the view picture, it hands the
    // canvas its caret's rectangle (in the surface's world units) before
    // drawing the caret, and draws its caret and text once more on the
    // surfaces the canvas gives back: two small pictures of the caret's
    // band, each holding what lay under the band, one to show the caret
    // (on), one without it (off). Once the whole picture is drawn the band
    // is kept when nothing else drew over it. A blink then copies the right
    // band into the view picture and sends the screen that band alone: the
    // page is not drawn again, and the rest of the picture is not compared.
    struct caretBandSurfaces {
        bGraphicsRef on, off;
    };
    // False (and no surfaces) outside a redraw of this canvas, on another
    // surface than the view picture, for another editor than the focused
    // one, or for a band the picture cannot keep (at its edge, or at a pixel
    // ratio whose four pixels are not whole device pixels).
    bool caretBandOpen(const focusABLE* editor, const bGraphicsRef& view, double x, double y, double w, double h,
                       bool visible, caretBandSurfaces& out);
    // The editor's caret shown (or hidden) by its kept band; false when the
    // band is not kept or a redraw is pending: the caller asks a redraw.
    bool caretBandBlink(const focusABLE* editor, bool visible);
    // Whether a band is kept now (for tests).
    bool caretBandKept() const { return caretBand.kept; }

protected:
    // The canvas itself, held by the event that runs (null for a canvas that
    // no shared_ptr owns).
    uiCanvasRef holdDuringEvent() { return weak_from_this().lock(); }

private:
    struct caretBandState {
        const focusABLE* editor = nullptr;
        int32_t x = 0, y = 0, w = 0, h = 0;  // canvas pixels
        int32_t dx = 0, dy = 0, dw = 0, dh = 0;  // where on and off differ, in the band
        plat::PictureRef on, off;
        bool visible = false;  // the caret's state the view picture shows
        bool open = false;     // given out during the redraw under way
        bool kept = false;
    };
    caretBandState caretBand;
    bool drawingAll = false;   // a redraw of every root is under way
    bool partialAsked = false;  // pleaseRedrawExcept asked, nothing more
    std::vector<area> keptAreas;
    uint64_t partialCount = 0;
    // A partial redraw of the view and hit-test pictures, then those areas
    // copied to the screen picture and pushed; false when it cannot be
    // done (a redraw of everything is then needed).
    bool drawPartial();
    // The end of a redraw: the band is kept when the picture shows it.
    void caretBandClose();
};
