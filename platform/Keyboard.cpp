/*
 * Answers which modifiers, mouse buttons and space bar are down when asked. Modifiers and buttons
 * come from Qt at each call, while the space bar is followed by an event filter, so it reads as up
 * until trackSpaceBar has run with an application in place. A test state, once set, replaces both
 * sources.
 */
#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace plat {

namespace {
std::optional<InputState> gTest;
bool gSpace = false;

class SpaceTracker : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Auto-repeat can send release and press pairs while the key is held; counting them
            // would make it flicker.
            if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) gSpace = (e->type() == QEvent::KeyPress);
        } else if (e->type() == QEvent::ApplicationDeactivate) {
            // The release may go to another application, which would leave the key down here.
            gSpace = false;
        }
        return QObject::eventFilter(o, e);
    }
};

Qt::KeyboardModifiers mods() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return QGuiApplication::queryKeyboardModifiers();
}
}  // namespace

namespace Keyboard {
bool AsyncShiftKey() { return gTest ? gTest->shift : bool(mods() & Qt::ShiftModifier); }
// On macOS Qt reports Command as ControlModifier and Control as MetaModifier, hence the crossed
// names.
bool AsyncCommandKey() { return gTest ? gTest->command : bool(mods() & Qt::ControlModifier); }
bool AsyncControlKey() { return gTest ? gTest->control : bool(mods() & Qt::MetaModifier); }
bool AsyncOptionKey() { return gTest ? gTest->option : bool(mods() & Qt::AltModifier); }
bool AsyncKeyDown(int keyCode) {
    // Codes other than 49 read as up, even under a test state.
    if (keyCode != 49) return false;
    return gTest ? gTest->space : gSpace;
}
}  // namespace Keyboard

bool IsContextualClick() {
    if (gTest) return gTest->contextual;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return bool(QGuiApplication::mouseButtons() & Qt::RightButton);
}

bool MouseButtonDown() {
    if (gTest) return gTest->mouseDown;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void setInputStateForTesting(const InputState* state) {
    if (state) gTest = *state;
    else gTest.reset();
}

namespace detail {
void trackSpaceBar() {
    static SpaceTracker* tracker = nullptr;
    if (tracker || !QCoreApplication::instance()) return;
    tracker = new SpaceTracker;
    tracker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
}
}  // namespace detail

}  // namespace plat
