// On an X server of its own at a pixel ratio of 2 and of 1.5
// (QT_SCALE_FACTOR), without and with a window manager: the cursor a canvas
// shows, as the X server holds it (read back through XFixes), has its hot
// spot where its picture shows it, scaled with the picture; and a press, its
// release and a move act on the canvas's pixel the device pixel lies in.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <xcb/xfixes.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gui/Window.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The cursor the X server shows now: its size and hot spot, in device pixels.
struct ShownCursor {
    int width = 0, height = 0, xhot = -1, yhot = -1;
};
ShownCursor shownCursor() {
    ShownCursor s;
    xcb_connection_t* c = xConnection();
    if (!c) return s;
    xcb_xfixes_query_version_reply_t* v =
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, 0), nullptr);
    std::free(v);
    xcb_xfixes_get_cursor_image_reply_t* r =
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr);
    if (!r) return s;
    s = {r->width, r->height, r->xhot, r->yhot};
    std::free(r);
    return s;
}

void xdo(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    plat::testing::runEventLoopFor(300);
}

TEST(DenseCursor, ChildTheHotSpotStandsWhereThePictureShowsIt) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of TheHotSpotStandsWhereThePictureShowsIt";
    plat::testing::ScratchAppFolder folder;
    const std::string path = (folder.path() / "cursor.svg").string();
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
                           R"(<path d="M2 2 L20 12 L11 14 L8 24 Z" fill="#ffffff" stroke="#1f324d" stroke-width="1.5"/></svg>)";
    // A hot spot away from the corner, so that a scale shows.
    plat::MouseCursorRef drawn = plat::MouseCursor::fromFile(plat::FolderItem(path), 10, 6);
    ASSERT_TRUE(drawn);
    plat::Window window("dense", 400, 300);
    plat::Canvas canvas(&window);
    canvas.setSize(400, 300);
    window.show();
    window.activate();
    auto* widget = static_cast<QWidget*>(canvas.nativeHandle());
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return widget->isVisible() && window.isActive(); }, 5000));
    plat::testing::runEventLoopFor(300);
    const double ratio = widget->devicePixelRatioF();
    ASSERT_GT(ratio, 1.0) << "the child runs at a ratio";
    canvas.setMouseCursor(drawn);
    // The pointer over the canvas, at the device pixel of logical (100, 80)
    // (a window manager may place the window on an odd device pixel).
    const QPointF origin = widget->mapToGlobal(QPointF(0, 0));
    auto device = [&](double logical, double o) { return int(std::lround((o + logical) * ratio)); };
    xdo("mousemove " + std::to_string(device(100, origin.x())) + " " + std::to_string(device(80, origin.y())));
    ShownCursor s;
    plat::testing::runEventLoopUntil([&] {
        s = shownCursor();
        return s.width == int(std::lround(32 * ratio));
    }, 3000);
    std::printf("measured: ratio %.2f, cursor %dx%d, hot spot %d,%d\n", ratio, s.width, s.height, s.xhot, s.yhot);
    EXPECT_EQ(s.width, int(std::lround(32 * ratio))) << "the cursor's picture is not made at the ratio";
    EXPECT_EQ(s.xhot, int(std::lround(10 * ratio))) << "the hot spot stays where the 1x picture has it";
    EXPECT_EQ(s.yhot, int(std::lround(6 * ratio)));

    plat::testing::endChildRun();
}

TEST(DenseCursor, TheHotSpotStandsWhereThePictureShowsIt) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    for (const char* scale : {"2", "1.5"}) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + scale);
        plat::testing::runOnOwnDisplays("DenseCursor.ChildTheHotSpotStandsWhereThePictureShowsIt", 120,
                                        {std::string("QT_SCALE_FACTOR=") + scale});
    }
}

// A canvas that notes where the presses, releases and moves reach it.
class NotingCanvas : public plat::Canvas {
public:
    using plat::Canvas::Canvas;
    std::vector<std::pair<int, int>> presses, releases, moves;
    bool MouseDown(int32_t x, int32_t y) override {
        presses.emplace_back(x, y);
        return true;
    }
    void MouseUp(int32_t x, int32_t y) override { releases.emplace_back(x, y); }
    void MouseMove(int32_t x, int32_t y) override { moves.emplace_back(x, y); }
};

// Where the window's content starts on the screen, in device pixels, as
// the X server has it.
bool deviceOrigin(const plat::Window& window, int& x, int& y) {
    xcb_connection_t* c = xConnection();
    if (!c) return false;
    const xcb_window_t w = xcb_window_t(plat::testing::xWindowOf(window));
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g) return false;
    const xcb_window_t root = g->root;
    std::free(g);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    if (!t) return false;
    x = t->dst_x;
    y = t->dst_y;
    std::free(t);
    return true;
}

TEST(DenseCursor, ChildAPressActsOnThePixelUnderIt) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of APressActsOnThePixelUnderIt";
    plat::Window window("dense", 400, 300);
    NotingCanvas canvas(&window);
    canvas.setSize(400, 300);
    window.show();
    window.activate();
    auto* widget = static_cast<QWidget*>(canvas.nativeHandle());
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return widget->isVisible() && window.isActive(); }, 5000));
    plat::testing::runEventLoopFor(300);
    const double ratio = widget->devicePixelRatioF();
    ASSERT_GT(ratio, 1.0) << "the child runs at a ratio";
    int originX = 0, originY = 0;
    ASSERT_TRUE(deviceOrigin(window, originX, originY));
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(0, 0));
    // The canvas's pixel (100, 80) seen as a target one pixel wide: the
    // device pixels it covers reach it, those beside it do not. A device
    // pixel is 1/ratio of a canvas pixel; Qt rounds it to the nearest one.
    const int first = int(std::ceil(100 * ratio)), last = int(std::ceil(101 * ratio)) - 1;
    const int row = int(std::ceil(80 * ratio));
    struct Case {
        const char* what;
        int deviceX, expectedX;
    };
    const Case cases[] = {
        {"the device pixel left of it", first - 1, 99},
        {"its first device pixel", first, 100},
        {"its last device pixel", last, 100},
        {"the device pixel right of it", last + 1, 101},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        canvas.presses.clear();
        canvas.releases.clear();
        canvas.moves.clear();
        const int x = originX + int(std::lround(inWindow.x() * ratio)) + k.deviceX;
        const int y = originY + int(std::lround(inWindow.y() * ratio)) + row;
        xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
        xdo("click 1");
        plat::testing::runEventLoopUntil([&] { return !canvas.releases.empty(); }, 3000);
        std::printf("measured: ratio %.2f, device pixel %d -> canvas pixel %d (%s)\n", ratio, k.deviceX,
                    canvas.presses.empty() ? -1 : canvas.presses.back().first, k.what);
        const std::pair<int, int> expected{k.expectedX, 80};
        ASSERT_FALSE(canvas.moves.empty()) << "no move reached the canvas";
        EXPECT_EQ(canvas.moves.back(), expected) << "the move";
        ASSERT_EQ(canvas.presses.size(), 1u);
        EXPECT_EQ(canvas.presses.back(), expected) << "the press";
        ASSERT_EQ(canvas.releases.size(), 1u);
        EXPECT_EQ(canvas.releases.back(), expected) << "the release";
    }
    plat::testing::endChildRun();
}

TEST(DenseCursor, APressActsOnThePixelUnderIt) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    for (const char* scale : {"2", "1.5"}) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + scale);
        plat::testing::runOnOwnDisplays("DenseCursor.ChildAPressActsOnThePixelUnderIt", 120,
                                        {std::string("QT_SCALE_FACTOR=") + scale});
    }
}

}  // namespace
