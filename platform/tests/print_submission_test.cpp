// A print job handed to a print server that takes the connection and never
// answers: the windows keep drawing and the timers keep running while the
// job is sent, and the job ends as a failure once the server hangs up,
// within a set time when it stays silent, at once when Escape is typed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <string>

#include "platform/gfx/Graphics.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintStatus.h"
#include "testkit/SilentPrintServer.h"
#include "testkit/TestSupport.h"

namespace {

using plat::testing::SilentPrintServer;
using Clock = std::chrono::steady_clock;

// A window of the test's own that counts the paints it is given.
class CountedWindow : public QWidget {
public:
    int paints = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return QWidget::event(e);
    }
};

plat::PrintJobRef onePage(const std::string& queue) {
    plat::PrinterSetup setup;
    EXPECT_TRUE(setup.setSetupString("jux-print 1;paper=A4;resolution=300"));
    plat::PrintChoices to;
    to.printer = queue;
    plat::PrintJobRef job = plat::PrintJob::open(setup, plat::PrintRange{}, to, "silent");
    job->page()->DrawString("one page", 100, 400);
    return job;
}

// While the job goes to a server that takes it and never answers, the
// window is still painted: the server is told to hang up by the window's
// own redraws, so a submission that held the windows up would wait out the
// server's own time instead and see no paint.
TEST(PrintSubmission, TheWindowKeepsDrawingWhileTheServerDoesNotAnswer) {
    SilentPrintServer server;
    if (!server.ok()) GTEST_SKIP() << "no socket of the test's own for a silent print server";
    CountedWindow window;
    window.resize(200, 100);
    window.show();
    int paintsWhileSent = -1;
    QTimer redraw;
    redraw.setInterval(10);
    QObject::connect(&redraw, &QTimer::timeout, [&] {
        if (server.connections() == 0) return;
        if (paintsWhileSent < 0) paintsWhileSent = window.paints;
        window.update();
        if (window.paints - paintsWhileSent >= 3) server.hangUp();
    });
    plat::PrintJobRef job = onePage("silent");
    redraw.start();
    const bool printed = job->finish();
    redraw.stop();
    EXPECT_FALSE(printed);
    EXPECT_NE(job->status().failure, plat::PrintFailure::None);
    EXPECT_GE(server.connections(), 1);
    EXPECT_TRUE(server.hungUpWhenTold()) << "no paint while the job was being sent";
    EXPECT_GE(window.paints - paintsWhileSent, 3);
}

// A server that stays silent past the set time: the job fails as
// unreachable within it, a timer ticking all along; Escape typed to the
// window while the job is sent stops it within two seconds, as cancelled. The
// server itself would stay silent well past the set time.
TEST(PrintSubmission, ASilentServerFailsTheJobWithinTheSetTimeAndEscapeStopsItAtOnce) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const seconds bound(plat::PrintJob::kAnswerWaitSeconds);
    struct Case {
        const char* what;
        bool escape;
        plat::PrintFailure failure;
        plat::PrintReason reason;
        milliseconds atLeast, atMost;
    };
    const Case cases[] = {
        {"silent", false, plat::PrintFailure::Unreachable, plat::PrintReason::NoAnswer, bound - seconds(1),
         bound + seconds(3)},
        {"escape typed", true, plat::PrintFailure::Cancelled, plat::PrintReason::Cancelled, milliseconds(0),
         seconds(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SilentPrintServer server(bound + seconds(15));
        if (!server.ok()) GTEST_SKIP() << "no socket of the test's own for a silent print server";
        CountedWindow window;
        window.resize(200, 100);
        window.show();
        int ticks = 0;
        Clock::time_point escapeTyped{};
        QTimer tick;
        tick.setInterval(50);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (!c.escape || server.connections() == 0 || escapeTyped != Clock::time_point{}) return;
            escapeTyped = Clock::now();
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        plat::PrintJobRef job = onePage("silent");
        tick.start();
        const Clock::time_point sent = Clock::now();
        const bool printed = job->finish();
        const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - sent);
        tick.stop();
        EXPECT_FALSE(printed);
        EXPECT_EQ(job->status().failure, c.failure) << job->status().detail;
        EXPECT_EQ(job->status().reason, c.reason);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        if (c.escape) {
            ASSERT_NE(escapeTyped, Clock::time_point{}) << "the server was never reached";
            EXPECT_LE(Clock::now() - escapeTyped, seconds(2));
        }
        // The timer kept its pace (one tick each 50 ms) for most of the wait.
        EXPECT_GE(ticks, int(took.count() / 50 / 2)) << took.count() << " ms";
        EXPECT_FALSE(server.hungUpWhenTold());
    }
}

}  // namespace
