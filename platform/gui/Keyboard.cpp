#include "platform/gui/Keyboard.h"
#include "platform/gui/Keyboard_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <optional>
#include <vector>

namespace plat {

namespace {
std::optional<InputState> gTest;
bool gSpace = false;
// The modifiers held, followed from their own presses and releases while
// the program has the keyboard (the framework's state lags: a modifier's
// press event carries the keys held before it); unknown otherwise.
Qt::KeyboardModifiers gHeld;
bool gHeldKnown = false;
bool gKeysFollowed = false;  // the filter that follows them is installed

Qt::KeyboardModifier modifierOfKey(int key) {
    switch (key) {
        case Qt::Key_Shift: return Qt::ShiftModifier;
        case Qt::Key_Control: return Qt::ControlModifier;
        case Qt::Key_Meta: return Qt::MetaModifier;
        case Qt::Key_Alt: return Qt::AltModifier;
        default: return Qt::NoModifier;
    }
}

class SpaceTracker : public QObject {
    bool pending_ = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) gSpace = (e->type() == QEvent::KeyPress);
            if (gHeldKnown && !k->isAutoRepeat()) {
                // The other modifiers as the event says, this key's own as it goes.
                const Qt::KeyboardModifier own = modifierOfKey(k->key());
                const Qt::KeyboardModifiers mask =
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier;
                gHeld = (k->modifiers() & mask & ~Qt::KeyboardModifiers(own)) |
                        (own != Qt::NoModifier && e->type() == QEvent::KeyPress ? Qt::KeyboardModifiers(own)
                                                                                  : Qt::KeyboardModifiers());
            }
            // Seen by every window of the program, whichever has the keyboard.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat() &&
                (k->key() == Qt::Key_Control || k->key() == Qt::Key_Space) && !pending_) {
                pending_ = true;
                QTimer::singleShot(0, [this] {
                    pending_ = false;
                    detail::modifierKeysReleased(false);
                });
            }
        } else if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate ||
                   e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // Keys pressed or let go while the keyboard went from one window
            // to another may have reached none: asked again.
            gHeldKnown = false;
        }
        if (e->type() == QEvent::ApplicationDeactivate) {
            gHeldKnown = false;
            gSpace = false;
            detail::modifierKeysReleased(false);
        }
        return QObject::eventFilter(o, e);
    }
};

// The input events being handled, the innermost last (a modal box opened
// by a key handler handles events of its own meanwhile).
struct HandledEvent {
    Qt::KeyboardModifiers modifiers;
    bool mouse = false;
    Qt::MouseButtons buttons;
};
std::vector<HandledEvent> gHandled;

// The keys held now. While a window of the program has the keyboard, every
// press and release of a modifier comes to it and the framework keeps their
// state; otherwise the window system is asked (a round trip to the X
// server), at most once in a few milliseconds: a frame tick asks for every
// modifier in turn, and an idle program ticks twenty times a second.
Qt::KeyboardModifiers liveModifiers() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const bool keyboardHere = QGuiApplication::applicationState() == Qt::ApplicationActive && QGuiApplication::focusWindow();
    using clock = std::chrono::steady_clock;
    static clock::time_point asked;
    static Qt::KeyboardModifiers held;
    const clock::time_point now = clock::now();
    // A modifier followed as held is asked again now and then: its release
    // may have gone to a window as it closed, and a tool lent by it would
    // stay lent. Nothing held, nothing is asked.
    if (keyboardHere && gHeldKnown && (gHeld == Qt::NoModifier || now - asked < std::chrono::milliseconds(100)))
        return gHeld;
    if (asked == clock::time_point() || now - asked > std::chrono::milliseconds(5) || (keyboardHere && gHeldKnown)) {
        held = QGuiApplication::queryKeyboardModifiers();
        asked = now;
        // Followed from here on while the program keeps the keyboard.
        if (keyboardHere && gKeysFollowed) {
            gHeld = held;
            gHeldKnown = true;
        }
    }
    return held;
}

bool modifier(Qt::KeyboardModifier m, bool InputState::*test) {
    if (!gHandled.empty()) return bool(gHandled.back().modifiers & m);
    return gTest ? (*gTest).*test : bool(liveModifiers() & m);
}

const HandledEvent* handledMouseEvent() {
    return !gHandled.empty() && gHandled.back().mouse ? &gHandled.back() : nullptr;
}
}  // namespace

namespace Keyboard {
bool AsyncShiftKey() { return modifier(Qt::ShiftModifier, &InputState::shift); }
bool AsyncCommandKey() { return modifier(Qt::ControlModifier, &InputState::command); }
bool AsyncControlKey() { return modifier(Qt::MetaModifier, &InputState::control); }
bool AsyncOptionKey() { return modifier(Qt::AltModifier, &InputState::option); }
bool AsyncKeyDown(int keyCode) {
    if (keyCode != 49) return false;
    return gTest ? gTest->space : gSpace;
}
}  // namespace Keyboard

bool IsContextualClick() {
    if (const HandledEvent* e = handledMouseEvent()) return bool(e->buttons & Qt::RightButton);
    if (gTest) return gTest->contextual;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return bool(QGuiApplication::mouseButtons() & Qt::RightButton);
}

bool MouseButtonDown() {
    if (const HandledEvent* e = handledMouseEvent()) return e->buttons != Qt::NoButton;
    if (gTest) return gTest->mouseDown;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void setInputStateForTesting(const InputState* state) {
    if (state) gTest = *state;
    else gTest.reset();
}

namespace detail {

InputEventScope::InputEventScope(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        gHandled.push_back({static_cast<const QKeyEvent&>(event).modifiers(), false, {}});
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto& m = static_cast<const QMouseEvent&>(event);
        gHandled.push_back({m.modifiers(), true, m.buttons()});
        break;
    }
    case QEvent::Wheel: {
        const auto& w = static_cast<const QWheelEvent&>(event);
        gHandled.push_back({w.modifiers(), true, w.buttons()});
        break;
    }
    default: return;
    }
    counted_ = true;
}

InputEventScope::~InputEventScope() {
    if (counted_ && !gHandled.empty()) gHandled.pop_back();
}

void trackSpaceBar() {
    static SpaceTracker* tracker = nullptr;
    if (tracker || !QCoreApplication::instance()) return;
    tracker = new SpaceTracker;
    tracker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
    gKeysFollowed = true;
}
}  // namespace detail

}  // namespace plat
