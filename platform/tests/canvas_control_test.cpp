// The canvas control's event delivery: taken and refused presses, key
// strings, wheel steps, and what a running handler keeps out.
#include <QAbstractEventDispatcher>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"

namespace {

class RecordingCanvas : public plat::Canvas {
public:
    std::vector<std::string> log;
    bool takePress = true;
    int paints = 0;
    std::function<void()> duringPress;
    bool MouseDown(int32_t x, int32_t y) override {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        if (duringPress) duringPress();
        return takePress;
    }
    void MouseDrag(int32_t x, int32_t y) override { log.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); }
    void MouseUp(int32_t x, int32_t y) override { log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
    void MouseMove(int32_t x, int32_t y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
    bool MouseWheel(int32_t, int32_t, int32_t dx, int32_t dy) override {
        log.push_back("wheel " + std::to_string(dx) + "," + std::to_string(dy));
        return true;
    }
    bool KeyDown(const std::string& key) override {
        std::string shown;
        for (unsigned char ch : key) shown += ch < 32 || ch == 127 ? "#" + std::to_string(int(ch)) : std::string(1, char(ch));
        log.push_back("key " + shown);
        return true;
    }
    std::function<void()> duringPaint;
    void Paint(const plat::GraphicsRef&) override {
        ++paints;
        if (duringPaint) duringPaint();
    }
    void GotFocus() override { log.push_back("got focus"); }
    void LostFocus() override { log.push_back("lost focus"); }
    void ModifierKeysReleased() override { log.push_back("keys released"); }
};

class CanvasControlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.setSize(123, 77);
        for (QWidget* w : QApplication::allWidgets())
            if (w->width() == 123 && w->height() == 77) widget = w;
        ASSERT_NE(widget, nullptr);
    }
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        QPointF at(x, y);
        QMouseEvent e(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
    void key(int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, code, mods, text);
        QApplication::sendEvent(widget, &e);
    }

    RecordingCanvas canvas;
    QWidget* widget = nullptr;
};

TEST_F(CanvasControlEvents, ATakenPressGetsItsDragsAndRelease) {
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    mouse(QEvent::MouseMove, 12, 11, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 13, 11, Qt::NoButton);
    mouse(QEvent::MouseMove, 20, 20, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "drag 12,11", "up 13,11", "move 20,20"}));
}

TEST_F(CanvasControlEvents, ARefusedPressGetsNoDragsAndNoRelease) {
    canvas.takePress = false;
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    mouse(QEvent::MouseMove, 12, 11, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 13, 11, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10"}));
}

// Ctrl or the space bar let go in another window of the program (here a
// field of its own) reaches every canvas, once no handler runs; other keys
// and a held key's repeats do not.
TEST_F(CanvasControlEvents, CtrlOrSpaceLetGoAnywhereIsToldToTheCanvas) {
    canvas.open();
    QWidget other;
    struct Case {
        int key;
        bool autoRepeat;
        bool told;
    } cases[] = {{Qt::Key_Control, false, true}, {Qt::Key_Space, false, true}, {Qt::Key_Control, true, false},
                 {Qt::Key_Shift, false, false}, {Qt::Key_A, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        canvas.log.clear();
        bool inside = false;
        plat::runHandler([&] {
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, QString(), c.autoRepeat);
            QApplication::sendEvent(&other, &release);
            plat::testing::runEventLoopFor(20);
            inside = !canvas.log.empty();
        });
        EXPECT_FALSE(inside);  // never inside a running handler
        plat::testing::runEventLoopFor(20);
        EXPECT_EQ(canvas.log, c.told ? std::vector<std::string>{"keys released"} : std::vector<std::string>{});
    }
}

TEST_F(CanvasControlEvents, KeyStrings) {
    key(Qt::Key_A, "a");
    key(Qt::Key_A, "\x01", Qt::ControlModifier);
    key(Qt::Key_Left, "");
    key(Qt::Key_Down, "");
    key(Qt::Key_Backspace, "\x08");
    key(Qt::Key_Delete, "\x7F");
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Enter, "\r");
    key(Qt::Key_Tab, "\t");
    key(Qt::Key_Escape, "\x1B");
    // The page keys are 12 and 11 whatever text the system gives them.
    key(Qt::Key_PageDown, "");
    key(Qt::Key_PageDown, "\x0C");
    key(Qt::Key_PageUp, "");
    key(Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"key a", "key a", "key #28", "key #31", "key #8", "key #127",
                                                    "key #13", "key #3", "key #9", "key #27", "key #12",
                                                    "key #12", "key #11", "key \xC3\xA9"}));
}

TEST_F(CanvasControlEvents, WheelStepsArePositiveDownward) {
    auto wheel = [&](int dx, int dy) {
        QWheelEvent e(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(dx, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &e);
    };
    wheel(0, -120);  // towards the user
    wheel(0, 60);    // half a notch: nothing yet
    wheel(0, 60);
    wheel(120, 0);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"wheel 0,1", "wheel 0,-1", "wheel -1,0"}));
}

TEST_F(CanvasControlEvents, NothingReachesTheProgramWhileAHandlerRuns) {
    widget->show();
    QApplication::processEvents();
    canvas.log.clear();  // the focus the shown widget took
    int paints = canvas.paints;
    {
        plat::HandlerScope running;  // as inside a modal box
        mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 10, 10, Qt::NoButton);
        mouse(QEvent::MouseMove, 11, 11, Qt::NoButton);
        key(Qt::Key_A, "a");
        widget->repaint();
        EXPECT_TRUE(canvas.log.empty());
        EXPECT_EQ(canvas.paints, paints);
    }
    widget->repaint();
    EXPECT_EQ(canvas.paints, paints + 1);
}

// A paint that arrives while a handler runs (the start-up's yields) shows
// the last picture; the program paints once the handlers are done, without
// waiting for input that would ask for it.
TEST_F(CanvasControlEvents, APaintSkippedDuringAHandlerComesOnceItEnds) {
    widget->show();
    QApplication::processEvents();
    int paints = canvas.paints;
    {
        plat::HandlerScope running;
        widget->repaint();
        widget->repaint();
    }
    EXPECT_EQ(canvas.paints, paints);
    for (int i = 0; i < 20 && canvas.paints == paints; ++i) QApplication::processEvents();
    EXPECT_EQ(canvas.paints, paints + 1);
}

// A long drawing yields like any long loop; inside a paint the yield and the
// short wait must not run the event loop, where a resize or an expose would
// paint the window again inside this paint (Qt crashes on that).
TEST_F(CanvasControlEvents, APaintThatYieldsRunsNoEventsInsideIt) {
    widget->show();
    QApplication::processEvents();
    bool ranInsidePaint = false, ran = false, painting = false;
    canvas.duringPaint = [&] {
        painting = true;
        QTimer::singleShot(0, [&] {
            ran = true;
            if (painting) ranInsidePaint = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(plat::kYieldIntervalMs + 10));
        plat::yieldToEventLoop();
        plat::waitForEvents(5);
        painting = false;
    };
    widget->repaint();
    canvas.duringPaint = nullptr;
    EXPECT_FALSE(ranInsidePaint);
    for (int i = 0; i < 20 && !ran; ++i) QApplication::processEvents();
    EXPECT_TRUE(ran);  // the event ran afterwards, from the loop
}

// A focus change inside a running handler reaches the program once that
// handler is done, and then nothing more is left waiting (the waiting call
// used to post itself again for ever, keeping the program busy).
TEST_F(CanvasControlEvents, AFocusChangeDuringAHandlerArrivesOnceAfterIt) {
    plat::runHandler([&] {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(widget, &in);
        EXPECT_TRUE(canvas.log.empty());
    });
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(canvas.log, std::vector<std::string>{});  // the widget never took the focus
    widget->show();
    widget->activateWindow();
    plat::runHandler([&] {
        widget->setFocus();
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(widget, &in);
    });
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const std::vector<std::string> once{"got focus"};
    EXPECT_EQ(canvas.log, widget->hasFocus() ? once : std::vector<std::string>{});
    // Nothing re-posts itself: the loop has no pending work left.
    EXPECT_FALSE(QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents));
}

// A click made while a long operation yields reaches the program once the
// handler that yielded has ended (a child clicking Insert while a card is
// still being laid out); the moves made meanwhile are dropped. When a modal
// box came up in the same handler, the click aimed at what the box replaced:
// it is dropped.
TEST_F(CanvasControlEvents, AClickDuringAYieldComesOnceTheHandlerEnds) {
    widget->show();
    QApplication::processEvents();
    auto post = [&](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        QPointF at(x, y);
        QCoreApplication::postEvent(widget, new QMouseEvent(type, at, widget->mapToGlobal(at),
                                                            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                                            buttons, Qt::NoModifier));
    };
    for (const bool boxCame : {false, true}) {
        SCOPED_TRACE(boxCame);
        canvas.log.clear();
        plat::runHandler([&] {
            post(QEvent::MouseButtonPress, 40, 30, Qt::LeftButton);
            post(QEvent::MouseMove, 41, 31, Qt::LeftButton);
            post(QEvent::MouseButtonRelease, 41, 31, Qt::NoButton);
            std::this_thread::sleep_for(std::chrono::milliseconds(plat::kYieldIntervalMs + 10));
            plat::yieldToEventLoop();
            EXPECT_TRUE(canvas.log.empty());  // nothing reaches the program inside the yield
            if (boxCame) {
                QWidget box;
                box.setWindowModality(Qt::ApplicationModal);
                box.show();
                QApplication::processEvents();
            }
        });
        QApplication::processEvents();
        std::vector<std::string> mouse;  // the box's focus change aside
        for (const auto& line : canvas.log)
            if (line.find("focus") == std::string::npos) mouse.push_back(line);
        const std::vector<std::string> click{"down 40,30", "up 41,31"};
        EXPECT_EQ(mouse, boxCame ? std::vector<std::string>{} : click);
    }
}

// A press whose own handler yields (the program's long steps do): the
// release that comes meanwhile is held, and reaches the program right after
// the press, where it happened; the next move is a move, not a drag.
TEST_F(CanvasControlEvents, AReleaseHeldByThePresssOwnYieldEndsThatPress) {
    canvas.duringPress = [this] {
        const QPointF at(11, 10);
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        plat::waitForEvents(5);
    };
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    canvas.duringPress = nullptr;
    mouse(QEvent::MouseMove, 60, 70, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, 30, 30, Qt::LeftButton);
    mouse(QEvent::MouseMove, 32, 30, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 33, 30, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "up 11,10", "move 60,70", "down 30,30", "drag 32,30",
                                                    "up 33,30"}));
}

TEST_F(CanvasControlEvents, AReleaseDuringAModalBoxComesAfterItWhereItHappened) {
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    {
        plat::HandlerScope running;
        mouse(QEvent::MouseMove, 12, 12, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 12, 12, Qt::NoButton);
    }
    mouse(QEvent::MouseMove, 14, 14, Qt::LeftButton);  // no press in progress any more
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10"}));
    QApplication::processEvents();
    mouse(QEvent::MouseButtonPress, 30, 30, Qt::LeftButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "up 12,12", "down 30,30"}));
}

TEST_F(CanvasControlEvents, AModalReleaseStillPendingIsDeliveredBeforeTheNextPress) {
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    {
        plat::HandlerScope running;
        mouse(QEvent::MouseButtonRelease, 12, 12, Qt::NoButton);
    }
    mouse(QEvent::MouseButtonPress, 30, 30, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "up 12,12", "down 30,30"}));
}

TEST_F(CanvasControlEvents, APressWhoseReleaseWasNeverSeenLetsTheNextPressThrough) {
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    mouse(QEvent::MouseButtonPress, 30, 30, Qt::LeftButton);  // the release went elsewhere
    mouse(QEvent::MouseButtonRelease, 31, 30, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "down 30,30", "up 31,30"}));
}

// A release the control never saw (it fell outside the program's windows):
// the next move, made with the button up, is no drag: the press ends first,
// where the button was last seen down.
TEST_F(CanvasControlEvents, AReleaseNeverSeenEndsThePressBeforeTheNextMove) {
    mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    mouse(QEvent::MouseMove, 60, 70, Qt::NoButton);
    mouse(QEvent::MouseMove, 61, 70, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "up 10,10", "move 60,70", "move 61,70"}));
    // The next press is a press of its own, with its drags and release.
    mouse(QEvent::MouseButtonPress, 30, 30, Qt::LeftButton);
    mouse(QEvent::MouseMove, 32, 30, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 33, 30, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"down 10,10", "up 10,10", "move 60,70", "move 61,70",
                                                    "down 30,30", "drag 32,30", "up 33,30"}));
}

TEST_F(CanvasControlEvents, InputMethodTextArrivesAsTyped) {
    plat::testing::commitInputMethodText(canvas, "\xC3\xA9");        // dead key ´ then e
    plat::testing::commitInputMethodText(canvas, "\xC5\x93\xC3\xA7");  // a compose window's "œç"
    plat::testing::commitInputMethodText(canvas, "");                // pre-edit only: nothing
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"key \xC3\xA9", "key \xC5\x93\xC3\xA7"}));
    EXPECT_TRUE(widget->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(widget->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(CanvasControlEvents, ShortcutsAreNeverClaimedByTheCanvas) {
    for (auto mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::NoModifier)}) {
        QKeyEvent e(QEvent::ShortcutOverride, Qt::Key_S, mods, mods ? QString() : QString("s"));
        e.ignore();
        QApplication::sendEvent(widget, &e);
        EXPECT_FALSE(e.isAccepted());
    }
    EXPECT_TRUE(canvas.log.empty());
}

TEST(MouseCursors, OurHandCursorsArePicturesWithTransparentCorners) {
    for (const auto& c : {plat::MouseCursor::pointingFinger(), plat::MouseCursor::openHand(),
                          plat::MouseCursor::draggingHand()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->shape(), plat::MouseCursor::Shape::Picture);
        ASSERT_NE(c->picture(), nullptr);
        EXPECT_EQ(c->picture()->Width(), 16);
        ASSERT_TRUE(c->picture()->hasMask());
        EXPECT_EQ(c->picture()->Mask()->Graphics()->Pixel(0, 0), plat::Color(255, 255, 255));
    }
    EXPECT_EQ(plat::MouseCursor::pointingFinger(), plat::MouseCursor::pointingFinger());
    EXPECT_EQ(plat::MouseCursor::pointingFinger()->hotX(), 5);
    EXPECT_EQ(plat::MouseCursor::pointingFinger()->hotY(), 0);
    // The finger's tip is black, its inside white.
    auto g = plat::MouseCursor::pointingFinger()->picture()->Graphics();
    EXPECT_EQ(g->Pixel(5, 0), plat::Color(0, 0, 0));
    EXPECT_EQ(g->Pixel(5, 2), plat::Color(255, 255, 255));
}

TEST_F(CanvasControlEvents, APictureCursorBecomesTheWidgetsCursor) {
    canvas.setMouseCursor(plat::MouseCursor::openHand());
    EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(widget->cursor().hotSpot(), QPoint(8, 8));
    canvas.setMouseCursor(plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow));
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
