#pragma once
// A small painted control of the developer windows, placed in a Window like
// the other controls (ConsoleControls.h): the program paints it into a
// picture of the control's size, which the control shows. It reports the
// mouse moving over it with no button held, takes presses and releases, may
// take the keyboard focus (click or Tab, with the platform's focus ring),
// and may accept dragged pictures and files without acting on a drop.
//
// Input that falls while another program handler runs is dropped, as on the
// canvas control (EventLoop.h). Tests drive it through moveMouse, click and
// takeFocus, offscreen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/gui/ConsoleControls.h"
#include "platform/gfx/GraphicsFwd.h"

namespace plat {

class PaintedCanvas : public Control {
public:
    PaintedCanvas(Window& window, int left, int top, int width, int height);
    ~PaintedCanvas() override;

    // Paints the whole control; the graphics are those of the control's
    // picture, at its present size.
    std::function<void(const GraphicsRef& g)> onPaint;
    // The mouse moved over the control (control pixels), button or not.
    std::function<void(int x, int y)> onMouseMove;
    // A press: true takes it, and only then its release comes.
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Whether a click or Tab gives the control the keyboard focus (with the
    // focus ring drawn around it while it has it). Off at first.
    void setTakesFocus(bool on);
    bool takesFocus() const;
    bool hasFocus() const;
    // Dragged pictures, and dragged files of these MIME types, are accepted
    // over the control; a drop does nothing.
    void acceptDrops(const std::vector<std::string>& fileTypes);
    bool acceptsDrops() const;

    // Paints the control now (onPaint into its picture) and shows it at once.
    void redraw();
    // The control's picture as last painted (null before the first paint).
    PictureRef picture() const;
    // The colour of that pixel of the last painted picture (false outside it
    // or before the first paint).
    bool pixelAt(int x, int y, Color& colour) const;
    // The window's own background colour, as the system draws it.
    Color windowBackground() const;
    // The mouse position now, in control pixels.
    int mouseX() const;
    int mouseY() const;

    // The user moving the mouse over the control, clicking it (press and
    // release), giving it the focus (click or Tab).
    void moveMouse(int x, int y);
    void click(int x, int y);
    void takeFocus();

    struct CanvasImpl;

private:
    std::unique_ptr<CanvasImpl> d_;
};

// The colour of the screen pixel under the mouse pointer, whatever is drawn
// there, where the platform lets a program read the screen (X11); false
// elsewhere (a Wayland desktop, offscreen).
bool screenPixelUnderMouse(Color& colour);

}  // namespace plat
