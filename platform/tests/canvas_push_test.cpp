// What the canvas control sends to the window: only the rectangles of its
// screen picture that changed since the window last showed them, once; and
// the call after an input handler, where the program shows what it changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/core/Color.h"
#include "platform/loop/EventLoop.h"
#include "platform/gfx/Graphics.h"
#include "testkit/TestSupport.h"

namespace {

class LoggingCanvas : public plat::Canvas {
public:
    std::vector<std::string> log;
    bool KeyDown(const std::string& key) override {
        log.push_back("key " + key);
        return true;
    }
    bool MouseDown(int32_t, int32_t) override {
        log.push_back("down");
        return true;
    }
    void MouseDrag(int32_t, int32_t) override { log.push_back("drag"); }
    void MouseUp(int32_t, int32_t) override { log.push_back("up"); }
    void MouseMove(int32_t, int32_t) override { log.push_back("move"); }
    void InputHandled() override { log.push_back("handled"); }
};

class CanvasPush : public ::testing::Test {
protected:
    static constexpr int kW = 200, kH = 120;
    void SetUp() override {
        canvas.setSize(kW, kH);
        widget = static_cast<QWidget*>(canvas.nativeHandle());
        ASSERT_NE(widget, nullptr);
        widget->show();
        settle();
        canvas.log.clear();
    }
    // Runs the queued comparisons and paints.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            plat::testing::runEventLoopFor(5);
        }
    }
    // The pixels sent by the drawing, once everything has been painted.
    uint64_t sentBy(const std::function<void(const plat::GraphicsRef&)>& drawing) {
        const uint64_t before = canvas.pixelsSentToScreen();
        plat::GraphicsRef g = canvas.Graphics();
        drawing(g);
        settle();
        return canvas.pixelsSentToScreen() - before;
    }
    static void fill(const plat::GraphicsRef& g, plat::Color c, int x, int y, int w, int h) {
        g->setForeColor(c);
        g->FillRect(x, y, w, h);
    }

    LoggingCanvas canvas;
    QWidget* widget = nullptr;
};

TEST_F(CanvasPush, OnlyTheChangedRectanglesReachTheWindowOnce) {
    const plat::Color red = plat::RGB(200, 0, 0), white = plat::RGB(255, 255, 255);
    // The first paint of a shown control sends it whole.
    EXPECT_GE(canvas.pixelsSentToScreen(), uint64_t(kW * kH));
    struct Case {
        const char* what;
        std::function<void(const plat::GraphicsRef&)> drawing;
        uint64_t sent;
    } cases[] = {
        {"a caret-sized bar", [&](const plat::GraphicsRef& g) { fill(g, red, 40, 30, 2, 16); }, 2 * 16},
        {"the same bar again: nothing changed", [&](const plat::GraphicsRef& g) { fill(g, red, 40, 30, 2, 16); }, 0},
        {"the bar taken away", [&](const plat::GraphicsRef& g) { fill(g, white, 40, 30, 2, 16); }, 2 * 16},
        {"two places apart: two rectangles, not what lies between",
         [&](const plat::GraphicsRef& g) {
             fill(g, red, 10, 10, 5, 5);
             fill(g, red, 150, 90, 4, 3);
         },
         5 * 5 + 4 * 3},
        {"the whole picture redrawn the same: nothing",
         [&](const plat::GraphicsRef& g) {
             fill(g, white, 0, 0, kW, kH);
             fill(g, red, 10, 10, 5, 5);
             fill(g, red, 150, 90, 4, 3);
         },
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(sentBy(c.drawing), c.sent) << c.what;
}

// A drawing that vouches it changed nothing outside some rectangles
// (GraphicsWithin): what differs inside them is sent, and a change outside
// them waits for a comparison of the whole picture. A clip keeps every
// drawing inside its rectangles.
TEST_F(CanvasPush, ADrawingWithinRectanglesIsComparedThereAlone) {
    const plat::Color red = plat::RGB(200, 0, 0), white = plat::RGB(255, 255, 255);
    using Area = plat::Graphics::ClipRect;
    const std::vector<Area> areas = {{0, 0, kW, 20}, {0, 60, kW, 30}};
    uint64_t before = canvas.pixelsSentToScreen();
    {
        plat::GraphicsRef g = canvas.GraphicsWithin(areas);
        fill(g, red, 10, 65, 4, 5);   // inside the second area
        fill(g, red, 10, 30, 4, 5);   // outside both: not looked at
        settle();
    }
    EXPECT_EQ(canvas.pixelsSentToScreen() - before, 4u * 5u);
    // The whole picture compared: the change outside goes out now.
    EXPECT_EQ(sentBy([](const plat::GraphicsRef&) {}), 4u * 5u);

    // Drawn under a clip of those areas, a fill of everything changes only
    // their pixels; once the clip is taken away, everything again.
    plat::GraphicsRef g = canvas.Graphics();
    fill(g, white, 0, 0, kW, kH);
    settle();
    g->setClip(areas);
    EXPECT_TRUE(g->Clipped());
    fill(g, red, 0, 0, kW, kH);
    g->clearClip();
    EXPECT_FALSE(g->Clipped());
    for (const auto& [x, y, inside] : std::vector<std::tuple<int, int, bool>>{
             {5, 5, true}, {5, 19, true}, {5, 20, false}, {100, 59, false}, {100, 60, true}, {199, 89, true}, {5, 90, false}, {5, 119, false}})
        EXPECT_EQ(g->Pixel(x, y), inside ? red : white) << x << "," << y;
    fill(g, red, 0, 0, kW, kH);
    EXPECT_EQ(g->Pixel(5, 100), red);
}

// What the window shows is what was painted last: a change undone before
// its paint and done again later is still sent.
TEST_F(CanvasPush, AChangeUndoneBeforeItsPaintIsNotLost) {
    const plat::Color blue = plat::RGB(0, 0, 220), white = plat::RGB(255, 255, 255);
    plat::GraphicsRef g = canvas.Graphics();
    fill(g, blue, 20, 20, 3, 3);
    fill(g, white, 20, 20, 3, 3);
    settle();
    EXPECT_EQ(sentBy([&](const plat::GraphicsRef& s) { fill(s, blue, 20, 20, 3, 3); }), 9u);
    EXPECT_EQ(sentBy([&](const plat::GraphicsRef& s) { fill(s, white, 20, 20, 3, 3); }), 9u);
}

// A drawing that yields half way, inside a handler that then runs a modal
// dialog's loop (the tool buttons drawn as the print dialogs come up): its
// end reaches the window while the dialog is up, not once it is gone.
TEST_F(CanvasPush, TheEndOfADrawingThatYieldedReachesTheWindowInsideItsHandler) {
    const plat::Color red = plat::RGB(200, 0, 0);
    uint64_t sentAfterTheYield = 0;
    plat::runHandler([&] {
        plat::GraphicsRef g = canvas.Graphics();
        fill(g, red, 10, 10, 4, 4);
        settle();  // the yield: the comparison asked as the drawing began runs now
        const uint64_t before = canvas.pixelsSentToScreen();
        fill(g, red, 40, 40, 5, 5);
        canvas.drawingDone();
        settle();  // the dialog's loop, the handler still running
        sentAfterTheYield = canvas.pixelsSentToScreen() - before;
    });
    EXPECT_EQ(sentAfterTheYield, 25u);
}

TEST_F(CanvasPush, TheProgramHearsWhenAnInputHandlerHasEnded) {
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QPointF at(30, 30);
        QMouseEvent e(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    };
    plat::testing::typeKeyOnCanvas(canvas, 'a', {});
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(QEvent::MouseMove, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    mouse(QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"key a", "handled", "down", "handled", "drag", "handled", "up",
                                                    "handled", "move"}));
    // A key that falls while another handler runs is not the program's, and
    // neither is the call after it.
    canvas.log.clear();
    {
        plat::HandlerScope running;
        plat::testing::typeKeyOnCanvas(canvas, 'b', {});
    }
    EXPECT_TRUE(canvas.log.empty());
}

}  // namespace
