#pragma once
// The framework's canvas control: a rectangle of a window on which the
// program draws everything itself. Subclasses override the event handlers.
//
// The control keeps a screen picture of its own size at its screen's pixel
// ratio (PixelRatio); Graphics() draws into it and the control copies to the
// screen what changed, at its next paint. A paint that
// falls while another program handler runs shows the screen picture as it
// is, without calling Paint (see EventLoop.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/MouseCursor.h"

namespace plat {

class Window;

class Canvas {
public:
    // The control fills the window's content area; without a window it is a
    // control of its own that is never shown (tests).
    explicit Canvas(Window* window = nullptr);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Events. Open comes once, before the first paint (or from open());
    // Close when the window closes (or from close()).
    virtual void Open() {}
    virtual void Close() {}
    virtual void Paint(const GraphicsRef& g) { (void)g; }
    // True takes the press: only then come its drags and its release; a
    // press declined goes on to the window (Window::onMouseDown). While
    // the button is held the drags repeat every kDragRepeatMs, moving or not.
    // A release that falls while another handler runs comes, at the place
    // where it happened, once no handler runs (before any later press); one
    // made while the press's own handler yields comes right after MouseDown;
    // one the control never saw ends the press at the first move made with
    // the button up, or is not sent when the next press comes first. A press
    // on the control of a window without the keyboard focus takes it first:
    // GotFocus comes before MouseDown.
    virtual bool MouseDown(int32_t x, int32_t y) { (void)x, (void)y; return false; }
    virtual void MouseDrag(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void MouseUp(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void MouseMove(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void MouseEnter() {}
    virtual void MouseExit() {}
    // Whole steps; positive deltaY scrolls down, positive deltaX right.
    virtual bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
        (void)x, (void)y, (void)deltaX, (void)deltaY;
        return false;
    }
    // Typed text, or one of the control characters: backspace 8, forward
    // delete 127, Return 13, keypad Enter 3, Tab 9, Escape 27, arrows left,
    // right, up, down 28 to 31, Home 1, End 4. With Command held a letter is
    // given as the letter. Text composed with dead keys or an input method
    // comes as typed ("é"). Keys without text are not sent. False lets the
    // window have the key; a menu shortcut never reaches the control.
    virtual bool KeyDown(const std::string& key) { (void)key; return false; }
    // Page Up ("\x0B", 11) and Page Down ("\x0C", 12), apart from typed text:
    // here they go to KeyDown.
    virtual bool PageKeyDown(const std::string& key) { return KeyDown(key); }
    virtual void GotFocus() {}
    virtual void LostFocus() {}
    // Command (Ctrl) or the space bar was let go while the keyboard was
    // elsewhere (another window of the program, a dialog), the program lost
    // the keyboard, or a modal dialog of the program comes up (the keys held
    // for its shortcut no longer count): a tool lent while they were held
    // goes back. Told once no handler runs; before a modal dialog, at once.
    virtual void ModifierKeysReleased() {}
    // The handler of an input event (a key, typed text, a press, a drag, a
    // release, the wheel; not a move) has ended and no other handler runs:
    // the place to show at once what the input changed.
    virtual void InputHandled() {}

    static constexpr int kDragRepeatMs = 50;

    // Runs Open now when it has not run yet.
    void open();
    // Runs Close now when it has not run since Open.
    void close();
    bool isOpen() const;

    // Asks for a paint of the control (the background is never erased: the
    // program paints every pixel).
    void Refresh(bool eraseBackground = true);
    void RefreshRect(int32_t x, int32_t y, int32_t w, int32_t h, bool eraseBackground = true);

    int32_t Width() const;
    int32_t Height() const;
    // Position in the window.
    int32_t Left() const;
    int32_t Top() const;
    // Resizes the control (its window's layout may size it again).
    void setSize(int32_t width, int32_t height);
    // Device pixels in one of the control's pixels: its screen's ratio (2 on
    // a screen scaled to 200 %), which changes when the window moves to
    // another screen; the control is then painted again. Sizes, positions
    // and mouse coordinates are always in the control's pixels.
    double PixelRatio() const;
    // A ratio of the control's own in place of its screen's (0 gives the
    // screen's back): for drawing a control off screen at a given density.
    void setPixelRatio(double ratio);

    // The graphics of the screen picture, at the control's current size and
    // pixel ratio;
    // drawing there reaches the screen at the next paint, which is asked for:
    // once the drawing is done, the picture is compared with what the window
    // shows and only the rectangles that differ are painted, once.
    // Null while the control has no area.
    GraphicsRef Graphics();
    // Asks again for the comparison a drawing on Graphics() asked as it
    // began: one that ran while the drawing yielded (its loop runs events)
    // saw the picture half drawn, and inside a handler the next would wait
    // for the handler's end (behind a modal dialog, until it is gone).
    void drawingDone();
    // The same graphics, for a drawing that changes only that rectangle of
    // control pixels: the window is then sent that rectangle, and the rest of
    // the picture is not compared with what it shows.
    GraphicsRef GraphicsFor(int32_t x, int32_t y, int32_t w, int32_t h);
    // The same graphics, for a drawing that changes nothing outside these
    // rectangles of control pixels: what differs inside them is sent, the
    // rest of the picture is not compared.
    GraphicsRef GraphicsWithin(const std::vector<Graphics::ClipRect>& areas);
    // Control pixels painted on the window since the control was made (each
    // paint counts the area it covers): what reached the screen.
    uint64_t pixelsSentToScreen() const;

    void SetFocus();
    bool hasFocus() const;
    MouseCursorRef MouseCursor() const;
    void setMouseCursor(const MouseCursorRef& cursor);
    // The window the control lies in; null for a control of its own.
    Window* window() const;
    // The framework's widget, for the other platform classes and test support only.
    void* nativeHandle() const;
    // The mouse position now, in control pixels.
    int32_t MouseX() const;
    int32_t MouseY() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
