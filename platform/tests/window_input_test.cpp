// What reaches a window itself: the presses and keys its canvas declines,
// the fixed frames, the main-screen placement, and cursors read from files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/loop/EventLoop.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "platform/gui/Window.h"
#include "testkit/TestSupport.h"

namespace {

// Stands in for a program's canvas: it logs what reaches it and answers presses and keys with the
// two flags, so a test decides whether an event is taken or passed on. log must be set before
// input arrives, because the handlers use it unchecked.
class ChoosyCanvas : public plat::Canvas {
public:
    using plat::Canvas::Canvas;
    bool takePress = false;
    bool takeKey = false;
    std::vector<std::string>* log = nullptr;
    bool MouseDown(int32_t, int32_t) override {
        log->push_back("canvas down");
        return takePress;
    }
    void MouseUp(int32_t, int32_t) override { log->push_back("canvas up"); }
    // Off by default, so that a focus change does not add entries to the logs that other tests
    // compare exactly.
    bool logFocus = false;
    void GotFocus() override {
        if (logFocus) log->push_back("canvas got focus");
    }
    bool KeyDown(const std::string& key) override {
        log->push_back("canvas key " + key);
        return takeKey;
    }
};

class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.log = &log;
        // The position is part of the entry, so the tests also see which coordinates the window is
        // given.
        window.onMouseDown([this](int x, int y) {
            log.push_back("window down " + std::to_string(x) + "," + std::to_string(y));
            return windowTakesPress;
        });
        window.onMouseUp([this](int x, int y) { log.push_back("window up " + std::to_string(x) + "," + std::to_string(y)); });
        window.onKeyDown([this](const std::string& key) {
            log.push_back("window key " + key);
            return true;
        });
        canvasWidget = static_cast<QWidget*>(canvas.nativeHandle());
    }
    void mouse(QEvent::Type type, int x, int y) {
        QPointF at(x, y);
        // Qt tells the button that caused the event apart from the buttons held after it, so a
        // release names the left button but reports none as held.
        QMouseEvent e(type, at, canvasWidget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvasWidget, &e);
    }
    bool key(int code, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(canvasWidget, &e);
        // True when the canvas or the window took the key; the window's handler returns true for
        // whatever reaches it.
        return e.isAccepted();
    }

    std::vector<std::string> log;
    bool windowTakesPress = true;
    // Declaration order matters: the canvas is built on the window, so it must come after it and
    // is destroyed before it. log stands ahead of both and outlives their handlers.
    plat::Window window{"w", 200, 100};
    ChoosyCanvas canvas{&window};
    QWidget* canvasWidget = nullptr;
};

TEST_F(WindowInput, APressTheCanvasDeclinesGoesToTheWindowWithItsRelease) {
    mouse(QEvent::MouseButtonPress, 10, 12);
    mouse(QEvent::MouseButtonRelease, 11, 13);
    // No "canvas up" appears: the release follows whoever took the press, and it carries its own
    // position, 11,13, not that of the press.
    EXPECT_EQ(log, (std::vector<std::string>{"canvas down", "window down 10,12", "window up 11,13"}));
}

TEST_F(WindowInput, TheWindowGetsNoPressTheCanvasTookNorAReleaseItDeclined) {
    canvas.takePress = true;
    mouse(QEvent::MouseButtonPress, 10, 12);
    mouse(QEvent::MouseButtonRelease, 11, 13);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas down", "canvas up"}));
    log.clear();
    canvas.takePress = false;
    // With the press declined by both, nobody owns it, so the release is told to neither.
    windowTakesPress = false;
    mouse(QEvent::MouseButtonPress, 1, 2);
    mouse(QEvent::MouseButtonRelease, 1, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas down", "window down 1,2"}));
}

TEST_F(WindowInput, AKeyTheCanvasDeclinesGoesToTheWindow) {
    EXPECT_TRUE(key(Qt::Key_A, "a"));
    canvas.takeKey = true;
    EXPECT_TRUE(key(Qt::Key_Space, " "));
    // The last entry ends in two spaces: one belongs to the label, the other is the key itself. No
    // window entry follows it, as the canvas took that key.
    EXPECT_EQ(log, (std::vector<std::string>{"canvas key a", "window key a", "canvas key  "}));
}

// A window in the background, or shown where no window manager activates a
// window on a click: the first press gives the canvas the keyboard, and the
// program hears of it before the press, so the press finds what it hit.
TEST_F(WindowInput, TheFirstPressOnACanvasWithoutTheKeyboardGivesItTheFocusFirst) {
    canvas.logFocus = true;
    canvas.takePress = true;
    window.show();
    plat::Window other("other", 100, 100);
    other.show();
    // Bringing another window forward keeps the keyboard away from the canvas; the short run of
    // the event loop lets the change arrive before it is asserted.
    other.activate();
    plat::testing::runEventLoopFor(20);
    ASSERT_FALSE(canvas.hasFocus());
    log.clear();
    mouse(QEvent::MouseButtonPress, 10, 12);
    mouse(QEvent::MouseButtonRelease, 10, 12);
    // Running the loop between the clicks gives a late or repeated focus notice time to show. The
    // second click must add only its press and release.
    plat::testing::runEventLoopFor(20);
    mouse(QEvent::MouseButtonPress, 10, 12);
    mouse(QEvent::MouseButtonRelease, 10, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas got focus", "canvas down", "canvas up", "canvas down", "canvas up"}));
    // The window in front, the keyboard taken from the canvas: the focus
    // comes back at once with the press, and the program hears of it once.
    canvasWidget->clearFocus();
    plat::testing::runEventLoopFor(20);
    ASSERT_FALSE(canvas.hasFocus());
    log.clear();
    mouse(QEvent::MouseButtonPress, 10, 12);
    mouse(QEvent::MouseButtonRelease, 10, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas got focus", "canvas down", "canvas up"}));
    window.hide();
}

TEST_F(WindowInput, InputWhileAHandlerRunsIsDropped) {
    // The events are sent from inside a running handler, and sendEvent delivers them at once, so
    // they arrive while it is still busy. Neither the canvas nor the window may log them.
    plat::runHandler([&] {
        mouse(QEvent::MouseButtonPress, 10, 12);
        mouse(QEvent::MouseButtonRelease, 10, 12);
        key(Qt::Key_A, "a");
    });
    EXPECT_TRUE(log.empty());
}

TEST(WindowFrame, FixedFramesKeepTheirSizeAndLoseTheirButtons) {
    struct Case {
        plat::Window::Frame frame;
        bool fixed, minimise, close;
    };
    // Document can be resized and keeps its buttons, Fixed has neither the minimise nor the close
    // button, and FixedMinimisable gets only the minimise button back.
    for (const Case& c : {Case{plat::Window::Frame::Document, false, true, true},
                          Case{plat::Window::Frame::Fixed, true, false, false},
                          Case{plat::Window::Frame::FixedMinimisable, true, true, false}}) {
        plat::Window w("f", 400, 290);
        w.setFrame(c.frame);
        EXPECT_EQ(w.frame(), c.frame);
        auto* widget = static_cast<QWidget*>(w.nativeHandle());
        const Qt::WindowFlags flags = widget->windowFlags();
        // Qt has no separate flag for a fixed size; equal minimum and maximum sizes are what stop
        // the resizing.
        EXPECT_EQ(widget->minimumSize() == widget->maximumSize(), c.fixed);
        if (c.frame != plat::Window::Frame::Document) {
            // This hint turns off Qt's default title bar buttons, so that only those named in the
            // flags are asked for.
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise);
            EXPECT_EQ(widget->minimumSize(), QSize(400, 290));
        }
        w.resize(500, 500);
        if (c.fixed) {
            // The request for 500 is held to the size the window had when its frame was set.
            EXPECT_EQ(w.width(), 400);
        }
    }
}

TEST(WindowFrame, PlacedCentredOnTheMainScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) GTEST_SKIP() << "no screen";
    const QRect free = screen->availableGeometry();
    plat::Window w("p", 368, 98);
    w.setFrame(plat::Window::Frame::FixedMinimisable);
    w.placeOnMainScreen();
    // The available area leaves out panels and may not begin at 0, so its origin is added. With
    // 1024 by 768 free from 0,0, the window lands at (1024 - 368) / 2 = 328 and (768 - 98) / 2 =
    // 335.
    EXPECT_EQ(w.left(), free.x() + (free.width() - 368) / 2);
    EXPECT_EQ(w.top(), free.y() + (free.height() - 98) / 2);
}

TEST(MouseCursorFiles, APictureFileGivesACursorWithItsHotSpot) {
    // Serves as the application folder while it lives, which is how the files written through it
    // are found again through applicationFolder below.
    plat::testing::ScratchAppFolder folder;
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Only the diagonal is opaque, so (5, 5) lies on the drawing and (5, 0) beside it; the mask
    // checks use these two points.
    for (int i = 0; i < 32; ++i) img.setPixel(i, i, qRgba(0, 0, 0, 255));
    ASSERT_TRUE(img.save(QString::fromStdString(folder.file("diag.png").string())));
    {
        // The inner block closes the stream, so the text is on disk before the cursor loader opens
        // the file.
        std::ofstream junk(folder.file("junk.png"));
        junk << "not a picture";
    }
    const plat::FolderItem dir = plat::FolderItem::applicationFolder();
    // In a picture 32 pixels high the last row is 31, so a hot spot at 40 falls outside while 3
    // across is kept as given.
    plat::MouseCursorRef c = plat::MouseCursor::fromFile(dir.Child("diag.png"), 3, 40);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shape(), plat::MouseCursor::Shape::Picture);
    EXPECT_EQ(c->picture()->Width(), 32);
    EXPECT_EQ(c->hotX(), 3);
    EXPECT_EQ(c->hotY(), 31);  // clamped into the picture
    // The transparent pixels are the mask's white ones.
    EXPECT_EQ(c->picture()->Mask()->Graphics()->Pixel(5, 0), plat::Color(255, 255, 255));
    // Opaque pixels are black in the mask, the opposite of an alpha channel drawn as grey.
    EXPECT_EQ(c->picture()->Mask()->Graphics()->Pixel(5, 5), plat::Color(0, 0, 0));
    // A file that holds no picture and a file that does not exist both give null without throwing,
    // so callers need to test the result.
    EXPECT_EQ(plat::MouseCursor::fromFile(dir.Child("junk.png"), 0, 0), nullptr);
    EXPECT_EQ(plat::MouseCursor::fromFile(dir.Child("missing.png"), 0, 0), nullptr);
}

}  // namespace
