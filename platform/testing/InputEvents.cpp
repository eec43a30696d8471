#include "platform/testing/InputEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <cctype>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

namespace plat::testing {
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
    Qt::KeyboardModifiers m;
    if (held.command) m |= Qt::ControlModifier;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.option) m |= Qt::AltModifier;
    const char lower = char(std::tolower(static_cast<unsigned char>(key)));
    const int code = lower >= 'a' && lower <= 'z' ? Qt::Key_A + (lower - 'a') : int(static_cast<unsigned char>(key));
    // As X11 gives it: with Ctrl a letter's text is its control character.
    QString text = held.command && lower >= 'a' && lower <= 'z' ? QString(QChar(char16_t(lower - 'a' + 1)))
                                                                 : QString(QChar(char16_t(static_cast<unsigned char>(key))));
    QKeyEvent press(QEvent::KeyPress, code, m, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m, text);
    QCoreApplication::sendEvent(w, &release);
}

void pressKeyOnCanvas(Canvas& canvas, const std::string& keyName, HeldModifiers held) {
    auto* w = static_cast<QWidget*>(canvas.nativeHandle());
    const QKeySequence named = QKeySequence::fromString(QString::fromStdString(keyName), QKeySequence::PortableText);
    if (!w || named.isEmpty()) return;
    Qt::KeyboardModifiers m;
    if (held.command) m |= Qt::ControlModifier;
    if (held.shift) m |= Qt::ShiftModifier;
    if (held.option) m |= Qt::AltModifier;
    const int code = named[0].key();
    QKeyEvent press(QEvent::KeyPress, code, m);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, m);
    QCoreApplication::sendEvent(w, &release);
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
