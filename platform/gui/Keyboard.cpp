#include "platform/gui/Keyboard.h"
#include "platform/gui/Keyboard_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <optional>
#include <vector>

namespace plat {

namespace {
std::optional<InputState> gTest;
bool gSpace = false;

class SpaceTracker : public QObject {
    bool pending_ = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) gSpace = (e->type() == QEvent::KeyPress);
            // Seen by every window of the program, whichever has the keyboard.
            if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat() &&
                (k->key() == Qt::Key_Control || k->key() == Qt::Key_Space) && !pending_) {
                pending_ = true;
                QTimer::singleShot(0, [this] {
                    pending_ = false;
                    detail::modifierKeysReleased(false);
                });
            }
        } else if (e->type() == QEvent::ApplicationDeactivate) {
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

Qt::KeyboardModifiers liveModifiers() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return QGuiApplication::queryKeyboardModifiers();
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
}
}  // namespace detail

}  // namespace plat
