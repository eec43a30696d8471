#pragma once
// The writer's input as the platform delivers it (keys, input-method text,
// clicks on the canvas control), and running the event loop meanwhile.
#include <functional>
#include <string>

#include "platform/gui/Canvas.h"

namespace plat::testing {

// Runs the event loop for that long (timers fire, paints happen).
void runEventLoopFor(int milliseconds);
// Runs the event loop until done() is true or the time is up; answers done().
bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000);

// Posts an Escape key press, as the writer typing it: the next yield or wait
// that processes events takes it as a cancel.
void postCancelKey();

// Text committed by the input method (a dead key and its letter, a compose
// sequence, an input-method window) to the canvas control, as the platform
// delivers it.
void commitInputMethodText(Canvas& canvas, const std::string& text);

// A letter or digit typed on the canvas control as the platform delivers it,
// made with these modifier keys held, whatever keyboard state the test set
// (setInputStateForTesting): Ctrl+S typed and released before the program
// handled it.
struct HeldModifiers {
    bool command = false, shift = false, option = false;
};
void typeKeyOnCanvas(Canvas& canvas, char key, HeldModifiers held);
// A key that types no text, by its name ("Home", "End", "Left", "Right",
// "Up", "Down", "PgUp", "PgDown"), pressed and released on the canvas
// control as the platform delivers it with these modifiers: through the
// application's filters (the menu bar's shortcuts) to the control.
void pressKeyOnCanvas(Canvas& canvas, const std::string& keyName, HeldModifiers held);

// A click (press and release) on the canvas control at that place, as the
// platform delivers it: a press the canvas declines goes on to its window.
void clickCanvas(Canvas& canvas, int x, int y);

}  // namespace plat::testing
