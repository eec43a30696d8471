#include "platform/loop/EventLoop.h"
#include "platform/loop/EventLoop_p.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"

namespace plat {

namespace {
int gDepth = 0;
bool gCancelled = false;
int gCancelScopes = 0;
int gWaitCursorOff = 0;
bool gWaitCursorShown = false;
double gLastYield = -1e18;
int gPaintDepth = 0;
std::function<void(std::exception_ptr)> gUnhandled;
std::vector<std::function<void()>> gDeferred;

// Keys typed and buttons clicked while a long operation yields: held, then
// given back in order once the outermost handler has ended, so that neither
// typing nor a click is ever lost.
struct HeldInput {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};
std::vector<HeldInput> gHeldInput;
bool gGivingBack = false;
bool gYieldScopeEnding = false;
int gCommandsAhead = 0;                 // commands chosen ahead not yet run
QObject* (*gHeldKeyTarget)() = nullptr;

bool isKey(const QEvent& e) { return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease; }

// The receiver of a held event given back now: a key goes to the control
// with the keyboard in the window in front when its own is gone or behind.
QObject* receiverNow(const HeldInput& h) {
    if (!isKey(*h.event) || !gHeldKeyTarget) return h.receiver;
    QObject* front = gHeldKeyTarget();
    if (!front) return h.receiver;
    auto* own = qobject_cast<QWidget*>(h.receiver.data());
    auto* frontWidget = qobject_cast<QWidget*>(front);
    if (own && frontWidget && own->window() == frontWidget->window()) return own;
    return front;
}

bool isClick(const QEvent& e) {
    const auto t = e.type();
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
}

// A click aims at what was on the screen when it was made. When a modal box
// came up before the held clicks could be given back, the writer has dealt
// with the box since: the clicks are stale and are dropped.
class ModalWatch : public QObject {
public:
    bool modalCame = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked) modalCame = true;
        return false;
    }
};
std::unique_ptr<ModalWatch> gModalWatch;  // lives while clicks are held

void holdClick(QObject* receiver, const QEvent& e) {
    if (!gModalWatch) {
        gModalWatch = std::make_unique<ModalWatch>();
        QCoreApplication::instance()->installEventFilter(gModalWatch.get());
    }
    gHeldInput.push_back({receiver, std::unique_ptr<QEvent>(e.clone())});
}

// Delivered at once, before anything typed later that is still queued; a key
// held again while one is being handled joins the end of the same run.
void giveBackHeldInput() {
    // A command chosen ahead runs first: what follows it waits for it.
    if (gGivingBack || gDepth > 0 || gCommandsAhead > 0) return;
    gGivingBack = true;
    const bool staleClicks = gModalWatch && gModalWatch->modalCame;
    gModalWatch.reset();
    // A key given back may choose a command (a shortcut): the rest waits
    // until that one has run.
    while (!gHeldInput.empty() && gCommandsAhead == 0) {
        HeldInput h = std::move(gHeldInput.front());
        gHeldInput.erase(gHeldInput.begin());
        if (staleClicks && isClick(*h.event)) continue;
        QObject* to = receiverNow(h);
        if (to) QCoreApplication::sendEvent(to, h.event.get());
    }
    gGivingBack = false;
}

void runDeferred() {
    if (gDepth > 0) return;  // a later scope end posts the run again
    auto pending = std::move(gDeferred);
    gDeferred.clear();
    for (auto& fn : pending) runHandler(fn);
}

// Installed on the application while a yield processes events: no user input
// is delivered; Escape and Command-. (Ctrl-.) raise the cancel flag of the
// long operation that runs, other keys and the mouse button presses and
// releases are held and given back once the handler that yielded has ended;
// pointer moves and the wheel are dropped. With no long operation to stop
// (a redraw that yields, outside every cancel scope) Escape is held like
// any other key: it was meant for what comes next (a box that comes up).
class YieldFilter : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool cancelKey = k->key() == Qt::Key_Escape ||
                                   (k->key() == Qt::Key_Period && (k->modifiers() & Qt::ControlModifier));
            if (cancelKey && gCancelScopes > 0)
                requestUserCancel();
            else
                gHeldInput.push_back({obj, std::unique_ptr<QEvent>(e->clone())});
            return true;
        }
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
                gHeldInput.push_back({obj, std::unique_ptr<QEvent>(e->clone())});
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A click made while the program is busy is the writer's next
            // action, as a key is: held, not lost.
            holdClick(obj, *e);
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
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
// Installed on the application while a command chosen ahead waits to run:
// the keys and clicks that follow it are held, in order, for after it.
class AheadFilter : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(e)->isAutoRepeat() && e->type() == QEvent::KeyRelease) return true;
            gHeldInput.push_back({obj, std::unique_ptr<QEvent>(e->clone())});
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            holdClick(obj, *e);
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};
AheadFilter* gAheadFilter = nullptr;
}  // namespace

int handlerDepth() { return gDepth; }

HandlerScope::HandlerScope() { ++gDepth; }

HandlerScope::~HandlerScope() {
    if (--gDepth > 0) return;
    if (gWaitCursorShown) {
        gWaitCursorShown = false;
        QApplication::restoreOverrideCursor();
    }
    if (!gDeferred.empty() && QCoreApplication::instance()) QTimer::singleShot(0, &runDeferred);
    if (!gHeldInput.empty() && !gYieldScopeEnding && QCoreApplication::instance()) giveBackHeldInput();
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

namespace detail {

PaintScope::PaintScope() { ++gPaintDepth; }
PaintScope::~PaintScope() { --gPaintDepth; }
bool painting() { return gPaintDepth > 0; }

namespace {
int gHoldingAhead = 0;  // commands ahead whose following input is held

void holdInputAhead() {
    if (gHoldingAhead++ > 0 || !QCoreApplication::instance()) return;
    gAheadFilter = new AheadFilter;
    QCoreApplication::instance()->installEventFilter(gAheadFilter);
}

void stopHoldingInputAhead() {
    if (--gHoldingAhead > 0 || !gAheadFilter) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(gAheadFilter);
    delete gAheadFilter;
    gAheadFilter = nullptr;
}
}  // namespace

CommandAhead::CommandAhead() {
    ++gCommandsAhead;
    holdInputAhead();
}

void CommandAhead::begins() {
    if (!holding_) return;
    holding_ = false;
    stopHoldingInputAhead();
}

CommandAhead::~CommandAhead() {
    begins();
    if (--gCommandsAhead > 0 || gHeldInput.empty() || !QCoreApplication::instance()) return;
    // Given back at once, before any key typed later; inside a handler, as
    // it ends.
    if (gDepth == 0) giveBackHeldInput();
}

void hideBusyCursor() {
    if (!gWaitCursorShown) return;
    gWaitCursorShown = false;
    QApplication::restoreOverrideCursor();
}

bool commandAheadPending() { return gCommandsAhead > 0; }

void setHeldKeyTarget(QObject* (*target)()) { gHeldKeyTarget = target; }

void finishDeferredCalls() {
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds && !gDeferred.empty() && gDepth == 0; ++round) runDeferred();
    std::vector<std::function<void()>> rest = std::move(gDeferred);
    gDeferred.clear();
    rest.clear();
}

}  // namespace detail

namespace {

// Runs the loop with no user input delivered (see YieldFilter). Keys held by a
// yield made outside any handler come back once the loop is idle again.
void processWithoutInput(bool busyCursor, const std::function<void()>& process) {
    const bool outermost = gDepth == 0;
    {
        HandlerScope scope;
        if (busyCursor && gWaitCursorOff == 0 && !gWaitCursorShown &&
            qobject_cast<QApplication*>(QCoreApplication::instance())) {
            gWaitCursorShown = true;
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        YieldFilter filter;
        QCoreApplication::instance()->installEventFilter(&filter);
        process();
        QCoreApplication::instance()->removeEventFilter(&filter);
        gYieldScopeEnding = true;
    }
    gYieldScopeEnding = false;
    if (outermost && !gHeldInput.empty()) QTimer::singleShot(0, &giveBackHeldInput);
}

}  // namespace

void yieldToEventLoop() {
    if (!QCoreApplication::instance() || detail::painting()) return;
    double now = Microseconds();
    if (now - gLastYield < kYieldIntervalMs * 1000.0) return;
    gLastYield = now;
    processWithoutInput(true, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, kYieldIntervalMs / 2); });
}

void waitForEvents(int maxMs) {
    if (maxMs < 0) maxMs = 0;
    if (!QCoreApplication::instance() || detail::painting()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
        return;
    }
    processWithoutInput(false, [maxMs] {
        // The timer wakes the loop at the latest after maxMs.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(maxMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    });
}


CancelScope::CancelScope() {
    if (gCancelScopes++ == 0) gCancelled = false;
}

CancelScope::~CancelScope() {
    if (--gCancelScopes == 0) gCancelled = false;
}

bool userCancelled() { return gCancelScopes > 0 && gCancelled; }
void requestUserCancel() { gCancelled = gCancelScopes > 0; }
void clearUserCancel() { gCancelled = false; }

void DisableAutoWaitCursor() { ++gWaitCursorOff; }
void EnableAutoWaitCursor() {
    if (gWaitCursorOff > 0) --gWaitCursorOff;
}
bool autoWaitCursorEnabled() { return gWaitCursorOff == 0; }

}  // namespace plat
