// On a real X server, with and without a window manager: after a modal
// dialog that belongs to the story window closes (here the page setup, and a
// message box), the story window is active again and its canvas has the
// keyboard, with no click or key from anyone; a story window shown
// maximised covers the screen's free area; the page setup dialog, accepted,
// hands the setup back at the resolution its printer prints at, which the
// tests' printer double answers too. Before a dialog comes up, the canvas
// hears that the keys held for its shortcut count no more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/MessageBox.h"
#include "platform/print/PrintDialogs.h"
#include "platform/core/PrinterSetup.h"
#include "platform/gui/Window.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

namespace plat::testing {
int answerBox(const MessageBoxRequest& r);
}

namespace {

class FocusCanvas : public plat::Canvas {
public:
    using plat::Canvas::Canvas;
    std::vector<std::string> log;
    void GotFocus() override { log.push_back("got focus"); }
    void LostFocus() override { log.push_back("lost focus"); }
    void ModifierKeysReleased() override { log.push_back("keys released"); }
};

// Accepts the modal dialog that comes up, a moment after it shows, as a
// person pressing its OK button would.
class AcceptTheDialog {
public:
    AcceptTheDialog() {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d == seen_) return;
            seen_ = d;
            ++shown;
            QTimer::singleShot(300, d, [d] { d->accept(); });
        });
        poll_.start();
    }
    int shown = 0;

private:
    QTimer poll_;
    QDialog* seen_ = nullptr;
};

TEST(RealDisplay, ChildGivesTheKeyboardBackAfterEachDialog) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of DialogsGiveTheKeyboardBack";
    plat::Window window("story", 800, 600);
    FocusCanvas canvas(&window);
    window.showMaximized();
    window.activate();
    canvas.SetFocus();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return window.isActive() && canvas.hasFocus(); }, 5000));
    plat::setPageSetupHandler({});
    plat::setMessageBoxHandler({});
    AcceptTheDialog person;
    for (const char* dialog : {"page setup", "message box"}) {
        SCOPED_TRACE(dialog);
        canvas.log.clear();
        bool over = false;
        // Opened from a timer's handler, as the book layout opens it on a tick.
        QTimer::singleShot(0, [&] {
            plat::runHandler([&] {
                if (std::string(dialog) == "page setup") {
                    plat::PrinterSetup setup;
                    plat::ShowPageSetupDialog(setup);
                } else {
                    plat::MsgBox("The pages are ready.");
                }
            });
            over = true;
        });
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return window.isActive() && canvas.hasFocus(); }, 5000));
        plat::testing::runEventLoopFor(100);
        EXPECT_TRUE(canvas.hasFocus());
        // A tool lent for the keys that opened the dialog went back before it
        // showed: the keys held for its shortcut count no more.
        ASSERT_FALSE(canvas.log.empty());
        EXPECT_EQ(canvas.log.front(), "keys released");
        std::erase(canvas.log, std::string("keys released"));
        // The program was never left believing the canvas had lost the keyboard.
        EXPECT_TRUE(canvas.log.empty() || canvas.log.back() == "got focus");
    }
    EXPECT_EQ(person.shown, 2);
    plat::setPageSetupHandler(&plat::testing::answerPageSetup);
    plat::setMessageBoxHandler(&plat::testing::answerBox);
}

TEST(RealDisplay, ChildShowsTheStoryWindowOverTheScreen) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of AStoryWindowShownMaximisedFillsTheScreen";
    plat::Window window("story", 800, 600);
    FocusCanvas canvas(&window);
    window.showMaximized();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect free = screen->availableGeometry();
    // A window manager takes its title bar and border from the free area.
    EXPECT_TRUE(plat::testing::runEventLoopUntil(
        [&] { return window.isVisible() && window.width() >= free.width() - 16 && window.height() >= free.height() - 64; },
        5000))
        << window.width() << "x" << window.height() << " on " << free.width() << "x" << free.height();
}

TEST(RealDisplay, ChildReadsThePageSetupsResolution) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ThePageSetupGivesItsPrintersResolution";
    plat::setPageSetupHandler({});
    plat::setPrinterResolutionHandler({});
    AcceptTheDialog person;
    plat::PrinterSetup setup;  // a new story's setup, at 72 dots an inch
    ASSERT_EQ(setup.resolution, 72);
    bool accepted = false, over = false;
    QTimer::singleShot(0, [&] {
        plat::runHandler([&] { accepted = plat::ShowPageSetupDialog(setup); });
        over = true;
    });
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
    EXPECT_EQ(person.shown, 1);
    ASSERT_TRUE(accepted);
    const int32_t printing = plat::printerResolution();
    std::printf("measured: page setup resolution %d, printer resolution %d, %d printers installed\n",
                int(setup.resolution), int(printing), int(QPrinterInfo::availablePrinterNames().size()));
    EXPECT_EQ(setup.resolution, printing);
    EXPECT_EQ(setup.paper, plat::PrinterSetup::Paper::A4);
    // Without a printer of the system, the dialogs set up Qt's PDF printer:
    // what the double answers.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(setup.resolution, plat::testing::kMeasuredPrinterResolution);
    }
    plat::setPageSetupHandler(&plat::testing::answerPageSetup);
    plat::setPrinterResolutionHandler(&plat::testing::answerPrinterResolution);
}

// The page setup dialog over a story window the size of the screen, asked
// to leave a hint of the window's canvas readable: where it shows, with its
// title bar, it covers none of it.
TEST(RealDisplay, ChildPlacesThePageSetupClearOfTheHint) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of ThePageSetupLeavesTheHintReadable";
    plat::Window window("story", 1280, 800);
    FocusCanvas canvas(&window);
    window.showMaximized();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return window.isVisible() && window.width() > 1000; }, 5000));
    plat::testing::runEventLoopFor(200);
    plat::setPageSetupHandler({});
    // The book's hint: three lines of bold 18-pixel text from (100, 232).
    const plat::ContentArea hint{100, 232, 560, 70};
    QRect shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || shown.isValid()) return;
        QTimer::singleShot(400, d, [&, d] {
            shown = d->frameGeometry();
            d->reject();
        });
    });
    poll.start();
    bool over = false;
    QTimer::singleShot(0, [&] {
        plat::runHandler([&] {
            plat::PrinterSetup setup;
            plat::ShowPageSetupDialog(setup, hint);
        });
        over = true;
    });
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return over; }, 20000));
    ASSERT_TRUE(shown.isValid());
    // The window has no menu bar: its content starts at its top.
    const QPoint origin = static_cast<QWidget*>(window.nativeHandle())->mapToGlobal(QPoint(0, 0));
    const QRect area(origin.x() + hint.x, origin.y() + hint.y, hint.width, hint.height);
    std::printf("measured: dialog %d,%d %dx%d, hint %d,%d %dx%d\n", shown.x(), shown.y(), shown.width(), shown.height(),
                area.x(), area.y(), area.width(), area.height());
    EXPECT_FALSE(shown.intersects(area)) << "the dialog covers the hint";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->geometry().contains(shown)) << "the dialog leaves the screen";
    plat::setPageSetupHandler(&plat::testing::answerPageSetup);
}

TEST(RealDisplay, ThePageSetupLeavesTheHintReadable) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::runOnOwnDisplays("RealDisplay.ChildPlacesThePageSetupClearOfTheHint");
}

// Where the dialog goes: its usual place when that is clear, else the first
// clear place around the area that stays on the screen.
TEST(PageSetupPlace, ClearOfTheAreaAndOnTheScreen) {
    const plat::ScreenRect screen{0, 0, 1280, 800}, parent{0, 0, 1280, 800};
    struct Case {
        const char* name;
        plat::ScreenRect clear;
        int32_t frameTop;
        int32_t x, y;
    };
    const Case cases[] = {
        {"nothing to keep clear", {0, 0, 0, 0}, 0, 340, 200},
        {"the usual place is clear", {20, 20, 100, 40}, 0, 340, 200},
        {"over the hint: below it", {100, 232, 560, 70}, 0, 340, 314},
        {"a title bar counts", {100, 232, 560, 70}, 24, 340, 338},
        {"no room below: right of it", {100, 200, 300, 420}, 0, 412, 200},
        {"no room below or right: above it", {100, 420, 1100, 60}, 0, 340, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const plat::ScreenRect d = plat::dialogPlaceClearOf(600, 400, parent, c.clear, screen, c.frameTop);
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
    }
}

TEST(RealDisplay, DialogsGiveTheKeyboardBack) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::runOnOwnDisplays("RealDisplay.ChildGivesTheKeyboardBackAfterEachDialog");
}

TEST(RealDisplay, ThePageSetupGivesItsPrintersResolution) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::runOnOwnDisplays("RealDisplay.ChildReadsThePageSetupsResolution");
}

TEST(RealDisplay, AStoryWindowShownMaximisedFillsTheScreen) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::runOnOwnDisplays("RealDisplay.ChildShowsTheStoryWindowOverTheScreen");
}

}  // namespace
