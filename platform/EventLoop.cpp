/*
 * Counts how deeply handlers are nested and ties other services to that count: when it returns to
 * zero, the wait cursor goes and deferred calls are posted. Long work calls yieldToEventLoop,
 * which processes events at limited intervals while a filter swallows user input and turns the
 * cancel keys into a flag the work polls through userCancelled. The shared state is plain globals
 * without locks, so these calls belong on one thread.
 */
#include "platform/EventLoop.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/Clock.h"

namespace plat {

namespace {
int gDepth = 0;
bool gCancelled = false;
int gCancelScopes = 0;
int gWaitCursorOff = 0;
bool gWaitCursorShown = false;
// So far in the past that the interval check never holds back the first yield.
double gLastYield = -1e18;
std::function<void(std::exception_ptr)> gUnhandled;
std::vector<std::function<void()>> gDeferred;

void runDeferred() {
    if (gDepth > 0) return;  // a later scope end posts the run again
    // Moved out first, so a call that defers another appends to a fresh queue and not to the
    // vector being walked.
    auto pending = std::move(gDeferred);
    gDeferred.clear();
    // Each call gets its own scope and catch: one that throws is reported and the rest still run.
    for (auto& fn : pending) runHandler(fn);
}

// Installed on the application while a yield processes events: user input
// goes nowhere, Escape and Command-. (Ctrl-.) raise the cancel flag.
class YieldFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape ||
                (k->key() == Qt::Key_Period && (k->modifiers() & Qt::ControlModifier)))
                requestUserCancel();
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
        }
    }
};
}  // namespace

int handlerDepth() { return gDepth; }

HandlerScope::HandlerScope() { ++gDepth; }

HandlerScope::~HandlerScope() {
    // Only the outermost scope goes on: from depth 2 the inner end leaves 1 and returns here.
    if (--gDepth > 0) return;
    if (gWaitCursorShown) {
        gWaitCursorShown = false;
        QApplication::restoreOverrideCursor();
    }
    // Posted rather than called, so deferred work runs from the event loop and not inside a
    // destructor.
    if (!gDeferred.empty() && QCoreApplication::instance()) QTimer::singleShot(0, &runDeferred);
}

void runHandler(const std::function<void()>& fn) {
    HandlerScope scope;
    try {
        fn();
    } catch (...) {
        reportUnhandledException(std::current_exception());
    }
}

void setUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    gUnhandled = std::move(handler);
}

void reportUnhandledException(std::exception_ptr e) {
    if (gUnhandled) {
        gUnhandled(e);
        return;
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        std::cerr << "unhandled exception: " << x.what() << '\n';
    } catch (...) {
        std::cerr << "unhandled exception\n";
    }
}

void whenHandlersDone(std::function<void()> fn) {
    gDeferred.push_back(std::move(fn));
    if (gDepth == 0 && QCoreApplication::instance()) QTimer::singleShot(0, &runDeferred);
}

void yieldToEventLoop() {
    if (!QCoreApplication::instance()) return;
    double now = Microseconds();
    // The clock counts microseconds and the interval milliseconds, hence the factor 1000. Tight
    // loops can call this often at little cost.
    if (now - gLastYield < kYieldIntervalMs * 1000.0) return;
    gLastYield = now;
    // Raises the depth, so a runDeferred timer that fires during processEvents returns at once and
    // the deferred calls wait.
    HandlerScope scope;
    // Qt stacks override cursors, so one is set at most until the outermost scope restores it. The
    // cast rules out a core-only application, which has no cursor.
    if (gWaitCursorOff == 0 && !gWaitCursorShown && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        gWaitCursorShown = true;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    YieldFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kYieldIntervalMs / 2);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

void waitForEvents(int maxMs) {
    if (maxMs < 0) maxMs = 0;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
        return;
    }
    HandlerScope scope;
    YieldFilter filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    // The timer wakes the loop at the latest after maxMs.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMs);
    // Any event can end this wait early, so a return doesn't mean that maxMs has passed.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::instance()->removeEventFilter(&filter);
}


CancelScope::CancelScope() {
    // Only the outermost scope clears the flag; a cancel raised before an inner scope opens still
    // reaches the work within it.
    if (gCancelScopes++ == 0) gCancelled = false;
}

CancelScope::~CancelScope() {
    if (--gCancelScopes == 0) gCancelled = false;
}

bool userCancelled() { return gCancelScopes > 0 && gCancelled; }
// Without an open scope the request is dropped, so it can't cancel work that starts later.
void requestUserCancel() { gCancelled = gCancelScopes > 0; }
void clearUserCancel() { gCancelled = false; }

void DisableAutoWaitCursor() { ++gWaitCursorOff; }
void EnableAutoWaitCursor() {
    // Calls nest, two disables needing two enables; a surplus enable is ignored so the count never
    // goes below zero.
    if (gWaitCursorOff > 0) --gWaitCursorOff;
}
bool autoWaitCursorEnabled() { return gWaitCursorOff == 0; }

}  // namespace plat
