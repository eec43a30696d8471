// Timers and the event-loop guard that keeps handlers from overlapping.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>
#include <thread>

#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/EventLoop_p.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/loop/Timer.h"
#include "testkit/TestSupport.h"

namespace {

// The 80 ms run leaves room for many 5 ms periods, so a count of exactly 1 shows that a
// single-mode timer stops itself. It ends both switched to ModeOff and unarmed, with no
// setEnabled(false) from the program.
TEST(Timer, SingleFiresOnceThenTurnsOff) {
    plat::Timer t;
    int fired = 0;
    t.onAction([&] { ++fired; });
    t.setPeriod(5);
    t.setMode(plat::Timer::ModeSingle);
    t.setEnabled(true);
    plat::testing::runEventLoopFor(80);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.Mode(), plat::Timer::ModeOff);
    EXPECT_FALSE(t.isArmed());
}

TEST(Timer, RepeatsUntilDisabled) {
    plat::Timer t;
    int fired = 0;
    t.onAction([&] {
        // The timer is switched off from inside its own action. About 24 periods of 5 ms fit into
        // the 120 ms run, so a count that stays at 3 shows that disabling takes effect before
        // another firing.
        if (++fired == 3) t.setEnabled(false);
    });
    t.setPeriod(5);
    t.setMode(plat::Timer::ModeMultiple);
    t.setEnabled(true);
    plat::testing::runEventLoopFor(120);
    EXPECT_EQ(fired, 3);
}

// Two timers of the same period differ only in mode. Both come due many times while a handler
// scope is open, and the test tells apart what each mode does with the time it missed.
TEST(Timer, ActionsWaitWhileAHandlerRuns) {
    plat::Timer single, repeating;
    int s = 0, r = 0;
    single.onAction([&] { ++s; });
    repeating.onAction([&] { ++r; });
    for (plat::Timer* t : {&single, &repeating}) t->setPeriod(5);
    single.setMode(plat::Timer::ModeSingle);
    repeating.setMode(plat::Timer::ModeMultiple);
    single.setEnabled(true);
    repeating.setEnabled(true);
    {
        // The scope stands in for a running handler although the event loop is turning. Its end at
        // the closing brace is what lets the actions run in the second wait.
        plat::HandlerScope running;
        plat::testing::runEventLoopFor(60);
        EXPECT_EQ(s + r, 0);
    }
    plat::testing::runEventLoopFor(60);
    EXPECT_EQ(s, 1);  // the skipped single action came later
    // The number of repeats in 60 ms depends on how promptly the machine runs, so only their
    // presence is checked. The single action has an exact count.
    EXPECT_GT(r, 0);
}

// An exception thrown in a timer action must not escape through the event loop into the test. It
// is handed over as an exception_ptr, which the installed handler rethrows to get at its message.
TEST(EventLoop, ExceptionsOfHandlersGoToTheUnhandledHandler) {
    std::string seen;
    plat::setUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            seen = x.what();
        }
    });
    plat::Timer t;
    t.onAction([] { throw std::runtime_error("boom"); });
    t.setPeriod(5);
    t.setMode(plat::Timer::ModeSingle);
    t.setEnabled(true);
    plat::testing::runEventLoopFor(50);
    // The handler captures the local string by reference and stays installed beyond this test, so
    // it has to be removed before that string goes.
    plat::setUnhandledExceptionHandler(nullptr);
    EXPECT_EQ(seen, "boom");
    // The depth must come back to 0 even when an action throws. If it stayed raised, later timer
    // actions and deferred calls would wait for a handler that has already ended.
    EXPECT_EQ(plat::handlerDepth(), 0);
}

TEST(EventLoop, DeferredWorkRunsOnceNoHandlerRuns) {
    int ran = 0;
    {
        plat::HandlerScope running;
        plat::whenHandlersDone([&] { ++ran; });
        // Turning the event loop is not enough to run the deferred call: the open scope holds it
        // back. Once the scope has closed, the next turn of the loop runs it a single time.
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(ran, 0);
    }
    plat::testing::runEventLoopFor(20);
    EXPECT_EQ(ran, 1);
}

TEST(EventLoop, YieldIsThrottledAndRunsNoTimerAction) {
    plat::Timer t;
    int fired = 0;
    t.onAction([&] { ++fired; });
    t.setPeriod(1);
    t.setMode(plat::Timer::ModeMultiple);
    t.setEnabled(true);
    // The yields follow each other without a pause while a 1 ms timer is enabled. Its action must
    // not run inside any of them, since that would overlap the code that yields.
    for (int i = 0; i < 1000; ++i) plat::yieldToEventLoop();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(plat::userCancelled());
    EXPECT_EQ(plat::handlerDepth(), 0);
}

TEST(EventLoop, ACancelBelongsToTheLongOperationThatWasRunning) {
    plat::requestUserCancel();  // no operation runs: forgotten
    EXPECT_FALSE(plat::userCancelled());
    {
        plat::CancelScope read;
        EXPECT_FALSE(plat::userCancelled());
        // Escape typed while the operation yields.
        QObject target;
        // postEvent takes ownership of the event and deletes it after delivery, so the event must
        // come from the heap.
        QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // Yields closer together than kYieldIntervalMs are throttled. Sleeping 10 ms past the
        // interval makes sure the next yield really looks at the waiting Escape.
        std::this_thread::sleep_for(std::chrono::milliseconds(plat::kYieldIntervalMs + 10));
        plat::yieldToEventLoop();
        EXPECT_TRUE(plat::userCancelled());
        {
            plat::CancelScope layoutInsideTheRead;
            EXPECT_TRUE(plat::userCancelled());  // the inner one shares it
        }
        EXPECT_TRUE(plat::userCancelled());
    }
    EXPECT_FALSE(plat::userCancelled());
    // A new outermost scope starts without a cancel, so an Escape meant for the previous operation
    // cannot stop this one.
    plat::CancelScope next;
    EXPECT_FALSE(plat::userCancelled());
}

// Keys typed while a handler yields are not delivered during the yield, but
// reach their target, in order, once the handler has ended.
class KeyRecorder : public QObject {
public:
    std::string typed;
    int releases = 0;
    // Presses add their text in order of arrival, while releases are only counted. The cast is
    // valid because the event type is checked first, and the base class still gets each event.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) typed += static_cast<QKeyEvent*>(e)->text().toStdString();
        if (e->type() == QEvent::KeyRelease) ++releases;
        return QObject::event(e);
    }
};

TEST(EventLoop, KeysTypedDuringAYieldAreDeliveredAfterTheHandler) {
    KeyRecorder target;
    plat::runHandler([&] {
        for (const char* c : {"t", "i", "m"}) {
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, c));
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, c));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(plat::kYieldIntervalMs + 10));
        plat::yieldToEventLoop();
        EXPECT_EQ(target.typed, "");  // nothing reaches the program during the yield
        // This key is posted after the yield, so it was not among those held back. It must still
        // arrive behind them: "t", "i", "m" and then "e" give "time". It has no release, which
        // leaves the count at 3.
        QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, "e"));
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(target.typed, "time");
    EXPECT_EQ(target.releases, 3);
    EXPECT_FALSE(plat::userCancelled());
}

// Escape typed while a handler yields stops the long operation that runs;
// with none running (a redraw that yields) it is the writer's next key, given
// back after the handler like any other (the About box it was meant for
// would otherwise stay up).
TEST(EventLoop, EscapeDuringAYieldCancelsOnlyALongOperation) {
    struct Case {
        bool inOperation;
        std::string reached;
        bool cancelled;
    };
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and "b" is one. Inside an operation Escape is used up and "ab" arrives; outside, all three
    // keys do.
    for (const Case& c : {Case{true, "ab", true}, Case{false, "a\x1b" "b", false}}) {
        SCOPED_TRACE(c.inOperation ? "inside a cancel scope" : "outside every cancel scope");
        KeyRecorder target;
        bool cancelled = false;
        plat::runHandler([&] {
            // The optional lets one body run with or without a cancel scope. An opened scope lasts
            // until the lambda ends, so it still covers the yield.
            std::optional<plat::CancelScope> operation;
            if (c.inOperation) operation.emplace();
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, "a"));
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b"));
            QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, "b"));
            std::this_thread::sleep_for(std::chrono::milliseconds(plat::kYieldIntervalMs + 10));
            plat::yieldToEventLoop();
            EXPECT_EQ(target.typed, "");
            // The answer is copied while the scope is still open, because a cancel is forgotten
            // when its operation ends.
            cancelled = plat::userCancelled();
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(target.typed, c.reached);
        EXPECT_EQ(cancelled, c.cancelled);
    }
}

// The switch counts: after two disables one enable leaves it off, and the second turns it on
// again. The calls must balance, since the setting outlives the test and would affect later ones.
TEST(EventLoop, BusyCursorSwitchNests) {
    EXPECT_TRUE(plat::autoWaitCursorEnabled());
    plat::DisableAutoWaitCursor();
    plat::DisableAutoWaitCursor();
    plat::EnableAutoWaitCursor();
    EXPECT_FALSE(plat::autoWaitCursorEnabled());
    plat::EnableAutoWaitCursor();
    EXPECT_TRUE(plat::autoWaitCursorEnabled());
}

class CountingCanvas : public plat::Canvas {
public:
    int opens = 0, closes = 0;
    void Open() override { ++opens; }
    void Close() override { ++closes; }
};

// Repeated calls to open and close raise one event each. In between, the picture follows the size
// of the canvas: none at 0 by 0, then 40 wide, then 60.
TEST(CanvasControl, OpensAndClosesOnceAndDrawsOnItsScreenPicture) {
    CountingCanvas c;
    c.open();
    c.open();
    EXPECT_EQ(c.opens, 1);
    c.setSize(0, 0);
    EXPECT_EQ(c.Graphics(), nullptr);  // no area
    c.setSize(40, 30);
    auto g = c.Graphics();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Width(), 40);
    g->setForeColor(plat::Color(1, 2, 3));
    g->FillRect(0, 0, 40, 30);
    // Graphics is asked for again, so the colour must have stayed in the canvas's picture. Pixel
    // (39, 29) is the last one of a 40 by 30 area, which also checks the far edge of the fill.
    EXPECT_EQ(c.Graphics()->Pixel(39, 29), plat::Color(1, 2, 3));
    c.setSize(60, 30);
    EXPECT_EQ(c.Graphics()->Width(), 60);
    c.close();
    c.close();
    EXPECT_EQ(c.closes, 1);
}

}  // namespace

// A call deferred past the handlers that the event loop never got to (the
// loop ended first) runs when the application ends, and what it held goes
// then, not with the statics at exit; a call it defers in turn runs too.
TEST(DeferredCalls, TheOnesLeftWhenTheApplicationEndsRunThen) {
    std::vector<std::string> ran;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> seen = held;
    {
        plat::HandlerScope scope;
        // The lambda holds its own copy of the shared pointer. No event loop runs after the scope
        // closes, so the call is still waiting when finishDeferredCalls is reached.
        plat::whenHandlersDone([&ran, held] {
            ran.push_back("first");
            plat::whenHandlersDone([&ran] { ran.push_back("second"); });
        });
    }
    // With the local pointer gone, the waiting call is the sole owner of the number. The weak
    // pointer therefore shows when the call itself is destroyed.
    held.reset();
    EXPECT_FALSE(seen.expired());
    plat::detail::finishDeferredCalls();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(seen.expired());
    plat::detail::finishDeferredCalls();  // nothing left
    EXPECT_EQ(ran.size(), 2u);
}
