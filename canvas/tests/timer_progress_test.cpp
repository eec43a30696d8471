// The frame timer, the progress texts and the beeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "canvas/ui.h"
#include "canvas/uiTimer.h"
#include "platform/gui/Beep.h"
#include "platform/core/Clock.h"
#include "platform/loop/EventLoop.h"
#include "testkit/TestSupport.h"
#include "../../foundation/tests/trace_capture.h"

namespace {

// Receives the timer's ticks. The count and the cycle are recorded before the optional sleep and
// throw, so a slow or failing tick still counts.
struct Receiver : uiBeaconable {
    uiTimer* timer = nullptr;
    int ticks = 0;
    // Starts true, so a test expecting false passes only if a tick really ran and read the timer's
    // state.
    bool armedDuringTick = true;
    bool throwNext = false;
    int workMs = 0;
    std::vector<double> cycles;  // the timer's cycle seen at each tick
    void nextFrame() override {
        ++ticks;
        if (timer) {
            armedDuringTick = timer->isArmed();
            cycles.push_back(timer->cycle);
        }
        if (workMs) std::this_thread::sleep_for(std::chrono::milliseconds(workMs));
        // The flag is cleared before the throw, so exactly one tick fails and the later ones run
        // normally.
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("tick failed");
        }
    }
};

TEST(FrameTimer, StartsAtOnceAndIsOffOnlyDuringItsAction) {
    Receiver r;
    uiTimer timer(50, &r);
    // The timer needs its receiver when it is made, so the link back can only be set afterwards.
    r.timer = &timer;
    EXPECT_TRUE(timer.isArmed());
    EXPECT_EQ(timer.Mode(), plat::Timer::ModeMultiple);
    EXPECT_EQ(timer.Period(), 50);
    // Action is called directly, without running the event loop, so exactly one tick is expected.
    timer.Action();
    EXPECT_EQ(r.ticks, 1);
    EXPECT_FALSE(r.armedDuringTick);
    EXPECT_TRUE(timer.isArmed());
}

TEST(FrameTimer, AnExceptionInATickDoesNotLeaveTheTimerOff) {
    Receiver r;
    uiTimer timer(50, &r);
    r.throwNext = true;
    // The exception must reach the caller of Action, and the timer must be armed again on the way
    // out.
    EXPECT_THROW(timer.Action(), std::runtime_error);
    EXPECT_TRUE(timer.isArmed());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Mode(), plat::Timer::ModeMultiple);
}

TEST(FrameTimer, KeepsTickingFromTheEventLoopAfterAFailedTick) {
    std::vector<std::string> reported;
    // An exception thrown in a tick arrives here from the event loop. Rethrowing it is the way to
    // read its text from an exception_ptr.
    plat::setUnhandledExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            reported.push_back(x.what());
        }
    });
    Receiver r;
    r.throwNext = true;
    uiTimer timer(10, &r);
    plat::testing::runEventLoopFor(200);
    // The handler holds a reference to the local vector, so it is removed before that vector goes
    // out of scope.
    plat::setUnhandledExceptionHandler(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"tick failed"}));
    // One failed tick and at least two good ones. In 200 ms a 10 ms timer has room for far more,
    // which leaves slack for a slow machine.
    EXPECT_GE(r.ticks, 3);
}

TEST(FrameTimer, NilReceiverTicksNothing) {
    uiTimer timer(50, nullptr);
    // With no receiver the call is skipped, but the timer must still arm itself again.
    timer.Action();
    EXPECT_TRUE(timer.isArmed());
}

TEST(FrameTimer, MeasuresCycleAndWorkTime) {
    Receiver r;
    r.workMs = 30;
    uiTimer timer(50, &r);
    // Bounded by what the clock saw around the action, not by a guess at the
    // machine's speed: a busy machine may stretch both, never shrink them.
    const double start = plat::Microseconds();
    // The field t is in microseconds and cycle in milliseconds: setting t back by 80000 makes the
    // cycle at least 80, plus whatever passes before Action reads the clock.
    timer.t = start - 80000;
    timer.Action();
    const double elapsed = (plat::Microseconds() - start) / 1000.0;
    EXPECT_GE(timer.cycle, 80);
    EXPECT_LE(timer.cycle, 80 + elapsed);
    EXPECT_GE(timer.appTime, 30);
    EXPECT_LE(timer.appTime, elapsed);
}

// The shortest of several cycles: a busy machine may delay any one tick,
// never bring one forward.
TEST(FrameTimer, ConsecutiveTicksArePeriodPlusWorkApart) {
    // The 50 ms wait begins after the 30 ms of work, so ticks come about 80 ms apart. If the work
    // were not added, the cycle would be near 50 and fail the lower bound of 75.
    Receiver r;
    r.workMs = 30;
    uiTimer timer(50, &r);
    r.timer = &timer;
    plat::testing::runEventLoopUntil([&] { return r.ticks >= 7; }, 5000);
    // Three cycles leave two once the first is dropped. With none left, min_element would return
    // end(), which must not be dereferenced.
    ASSERT_GE(r.cycles.size(), 3u);
    // The first tick's cycle runs from the timer's making.
    const double shortest = *std::min_element(r.cycles.begin() + 1, r.cycles.end());
    EXPECT_GE(shortest, 75);
    EXPECT_LT(shortest, 130);
}

TEST(FrameTimer, TicksDuringANestedLoopAreSkipped) {
    Receiver r;
    uiTimer timer(10, &r);
    {
        // The scope lasts until the closing brace, so the first loop runs inside a handler and the
        // second one outside.
        plat::HandlerScope running;  // as while a modal box is up
        plat::testing::runEventLoopFor(100);
    }
    EXPECT_EQ(r.ticks, 0);
    EXPECT_TRUE(timer.isArmed());
    plat::testing::runEventLoopFor(100);
    EXPECT_GT(r.ticks, 0);
}

class Viewer : public progressABLE {
public:
    std::vector<std::string> shown;
    void setText(const std::string& t) override { shown.push_back(t); }
};

// The progress state is global, so SetUp clears the message and total left by an earlier test. The
// fixture owns the viewer, because ui keeps only a weak pointer to it.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        viewer = std::make_shared<Viewer>();
        ui::theProgressDisplay = viewer;
        ui::theProgressMess.clear();
        ui::theProgressToReach = 0;
    }
    void TearDown() override { ui::theProgressDisplay.reset(); }
    std::shared_ptr<Viewer> viewer;
};

TEST_F(Progress, TextsWithATotal) {
    struct Case {
        int total, count;
        std::string expected;
    };
    // The dots number percent / 5 + 1, at most 20: 45% gives 10, 33% gives 7 and 0% gives 1, while
    // 100% would give 21 and is cut to 20. A count past the total, 250 of 100, shows as 100%.
    const Case cases[] = {
        {100, 45, "Saving" + std::string(10, '.') + "45%"},
        {100, 99, "Saving" + std::string(20, '.') + "99%"},
        {100, 100, "Saving" + std::string(20, '.') + "100%"},
        {100, 250, "Saving" + std::string(20, '.') + "100%"},
        {10, 9, "Saving" + std::string(19, '.') + "90%"},
        {100, 0, "Saving.0%"},
        {3, 1, "Saving" + std::string(7, '.') + "33%"},
    };
    for (const Case& c : cases) {
        ui::progressStart("Saving", c.total);
        ui::progressRun(c.count);
        EXPECT_EQ(viewer->shown.back(), c.expected) << c.total << " " << c.count;
        // With a total the stored message stays bare, so one step's dots and percentage never run
        // into the next text.
        EXPECT_EQ(ui::theProgressMess, "Saving");
    }
}

TEST_F(Progress, WithoutATotalDotsGatherUntilTheNextStart) {
    TraceCapture capture;
    ui::progressStart("Reading", -1);
    for (int i = 0; i < 3; ++i) ui::progressRun(i);
    EXPECT_EQ(viewer->shown, (std::vector<std::string>{"Reading", "Reading.", "Reading..", "Reading..."}));
    // A new start replaces the message, which drops the three gathered dots.
    ui::progressStart("Reading", 10);
    ui::progressRun(-1);  // a negative count also just adds a dot
    EXPECT_EQ(viewer->shown.back(), "Reading.");
    ui::progressStart("", 5);
    EXPECT_EQ(viewer->shown.back(), "");
    // Only the starts are traced: three lines, although seven texts were shown.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Reading", "Reading", ""}));
}

TEST_F(Progress, WithoutADisplayNothingHappens) {
    ui::theProgressDisplay.reset();
    ui::progressStart("x", 10);
    ui::progressRun(5);
    EXPECT_TRUE(viewer->shown.empty());
    EXPECT_EQ(ui::theProgressMess, "");

    ui::theProgressDisplay = viewer;
    // This was the only owning reference, so the weak pointer in ui can no longer be locked and
    // "y" is not stored.
    viewer.reset();  // the window that showed it is gone
    ui::progressStart("y", 10);
    ui::progressRun(5);
    EXPECT_EQ(ui::theProgressMess, "");
}

TEST(Beeps, ErrorBeepsOkOnlyTraces) {
    TraceCapture capture;
    // The beep count is a running total, so the test compares it with its value beforehand.
    int before = plat::beepCount();
    ui::beepError();
    EXPECT_EQ(plat::beepCount(), before + 1);
    ui::beepOK();
    EXPECT_EQ(plat::beepCount(), before + 1);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"BEEP ==> ok!"}));
}

}  // namespace
