#pragma once
// The keyboard and mouse state. While the program handles a key or mouse
// event, the modifier keys (and, for a mouse event, the buttons) that event
// was made with, however long ago the keys were released; outside every
// input event (a timer, a menu command) the state at this moment.
// On Linux: Command is the Ctrl key, Option is Alt, Control is Meta (Super).
namespace plat {

namespace Keyboard {
bool AsyncShiftKey();
bool AsyncCommandKey();
bool AsyncControlKey();
bool AsyncOptionKey();
// Classic key codes; only 49, the space bar, is tracked.
bool AsyncKeyDown(int keyCode);
}  // namespace Keyboard

// The press in progress is a contextual-menu click (the right button).
bool IsContextualClick();
// The mouse button is down.
bool MouseButtonDown();

// Tests set the state that the functions above answer outside an input
// event (an input event still answers from its own); null restores the
// real state.
struct InputState {
    bool shift = false, command = false, control = false, option = false, space = false;
    bool contextual = false, mouseDown = false;
};
void setInputStateForTesting(const InputState* state);

namespace detail {
// Starts following the space bar (the canvas control calls it).
void trackSpaceBar();
}

}  // namespace plat
