#pragma once
// Inside platform/ only: the input event being handled.
class QEvent;

namespace plat::detail {

// While a key or mouse event is handled (the application object wraps each
// one in this scope), the state of Keyboard.h answers from that event: its
// modifier keys and, for a mouse event, its buttons. So a chord released
// before its event is handled (Ctrl+S typed quickly, a key held during a
// yield and given back later) still reads as it was made. Other events
// leave the state to the keyboard and mouse of this moment.
class InputEventScope {
public:
    explicit InputEventScope(const QEvent& event);
    ~InputEventScope();
    InputEventScope(const InputEventScope&) = delete;
    InputEventScope& operator=(const InputEventScope&) = delete;

private:
    bool counted_ = false;
};

// Tells every canvas that the lending keys were let go (Canvas.h,
// ModifierKeysReleased): at once (inside the handler that opens a modal
// dialog), or else once no handler runs.
void modifierKeysReleased(bool atOnce);

}  // namespace plat::detail
