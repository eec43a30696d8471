#pragma once
// Drives a canvas with synthetic mouse events on a clock the test owns:
// each step is a millisecond after the last, the mouse button and Shift are
// the test's own input state. Fixtures derive from it next to ::testing::Test.
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/gui/Keyboard.h"

class CanvasDriver {
public:
    uiCanvasRef canvas;
    plat::InputState input;
    double now = 1e9;

    void setButton(bool down) {
        input.mouseDown = down;
        plat::setInputStateForTesting(&input);
    }
    void setShift(bool down) {
        input.shift = down;
        plat::setInputStateForTesting(&input);
    }
    // A press, held for the drags, then released, each a little later.
    bool press(int x, int y) {
        now += 1000;
        setButton(true);
        return canvas->MouseDown(x, y);
    }
    void drag(int x, int y) {
        now += 1000;
        canvas->MouseDrag(x, y);
    }
    void release(int x, int y) {
        now += 1000;
        setButton(false);
        canvas->MouseUp(x, y);
    }
    void click(int x, int y) {
        if (press(x, y)) release(x, y);
    }
    // Lets the double-click delay run out, so that the next press is single.
    void pause() { now += 2'000'000; }
};
