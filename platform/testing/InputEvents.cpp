#include "platform/testing/InputEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <cctype>
#include <utility>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace plat::testing {
namespace {
Qt::KeyboardModifiers modifiersOf(HeldModifiers held) {
    Qt::KeyboardModifiers m;
    if (held.command) m |= Qt::ControlModifier;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.option) m |= Qt::AltModifier;
    return m;
}

// The modifier keys held for a key, released as the window system delivers
// their releases (QtTest's entry, delivered at once), each carrying the keys
// still held. A key press sent with
// modifiers leaves them as the keyboard's state (Qt's shortcut check takes
// the press's modifiers for it), and the offscreen platform answers the
// live modifiers from that state: without the releases the next test would
// find Command still held. Ends with the state found before the key.
void releaseModifierKeys(QWidget* w, Qt::KeyboardModifiers held, Qt::KeyboardModifiers found) {
    QWindow* window = w->window()->windowHandle();
    Qt::KeyboardModifiers remaining = held | found;
    const std::pair<Qt::KeyboardModifier, Qt::Key> keys[] = {
        {Qt::AltModifier, Qt::Key_Alt}, {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}};
    for (const auto& [modifier, key] : keys) {
        if (!(held & modifier) || (found & modifier)) continue;
        remaining &= ~modifier;
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, remaining);
    }
}
}  // namespace

void commitInputMethodText(Canvas& canvas, const std::string& text) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    QInputMethodEvent e;
    e.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(w, &e);
}

void typeKeyOnCanvas(Canvas& canvas, char key, HeldModifiers held) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    const Qt::KeyboardModifiers found = QGuiApplication::keyboardModifiers();
    const Qt::KeyboardModifiers m = modifiersOf(held);
    const char lower = char(std::tolower(static_cast<unsigned char>(key)));
    const int code = lower >= 'a' && lower <= 'z' ? Qt::Key_A + (lower - 'a') : int(static_cast<unsigned char>(key));
    // As X11 gives it: with Ctrl a letter's text is its control character.
    QString text = held.command && lower >= 'a' && lower <= 'z' ? QString(QChar(char16_t(lower - 'a' + 1)))
                                                                 : QString(QChar(char16_t(static_cast<unsigned char>(key))));
    QKeyEvent press(QEvent::KeyPress, code, m, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m, text);
    QCoreApplication::sendEvent(w, &release);
    releaseModifierKeys(w, m, found);
}

void pressKeyOnCanvas(Canvas& canvas, const std::string& keyName, HeldModifiers held) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    const QKeySequence named = QKeySequence::fromString(QString::fromStdString(keyName), QKeySequence::PortableText);
    if (!w || named.isEmpty()) return;
    const Qt::KeyboardModifiers found = QGuiApplication::keyboardModifiers();
    const Qt::KeyboardModifiers m = modifiersOf(held);
    const int code = named[0].key();
    QKeyEvent press(QEvent::KeyPress, code, m);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m);
    QCoreApplication::sendEvent(w, &release);
    releaseModifierKeys(w, m, found);
}

void clickCanvas(Canvas& canvas, int x, int y) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    if (!w) return;
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

void postCancelKey() {
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMilliseconds) runEventLoopFor(2);
    return done();
}
}  // namespace plat::testing
