// On an X server of its own at pixel ratios of 1.5 and 1.25
// (QT_SCALE_FACTOR), without and with a window manager: what a canvas sends
// the window piece by piece (bands of rows drawn one after the other, as a
// scroll draws the area under a toolbar) leaves on the screen exactly what
// one paint of the whole canvas gives, device pixel for device pixel, also
// where the canvas starts on a half device pixel of its window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Window.h"
#include "platform/testing/OwnDisplay.h"

namespace {

xcb_connection_t* serverConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window's pixels as the X server holds them, in device pixels; empty
// when they cannot be read.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)] & 0xffffffu; }
};
ScreenPixels windowPixels(const plat::Window& window) {
    ScreenPixels p;
    xcb_connection_t* c = serverConnection();
    if (!c) return p;
    const auto id = xcb_window_t(plat::testing::xWindowOf(window));
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!g) return p;
    const int w = g->width, h = g->height;
    std::free(g);
    xcb_get_image_reply_t* r =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(w), uint16_t(h), ~0u), nullptr);
    if (!r) return p;
    if (xcb_get_image_data_length(r) >= w * h * 4) {
        p.width = w;
        p.height = h;
        p.rgb.resize(size_t(w) * size_t(h));
        std::memcpy(p.rgb.data(), xcb_get_image_data(r), p.rgb.size() * 4);
    }
    std::free(r);
    return p;
}

// The first device row where two readings differ, and how many rows do; -1
// when none does.
int firstDifferingRow(const ScreenPixels& a, const ScreenPixels& b, int& rows) {
    rows = 0;
    int first = -1;
    for (int y = 0; y < a.height; ++y) {
        bool differs = false;
        for (int x = 0; x < a.width && !differs; ++x) differs = a.at(x, y) != b.at(x, y);
        if (!differs) continue;
        ++rows;
        if (first < 0) first = y;
    }
    return first;
}

TEST(FractionalRatioPush, ChildBandsSentOneByOneShowWhatAWholePaintShows) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of BandsSentOneByOneShowWhatAWholePaintShows";
    const int top = std::atoi(std::getenv("JUX_TEST_CANVAS_TOP") ? std::getenv("JUX_TEST_CANVAS_TOP") : "0");
    plat::Window window("bands", 320, 240);
    plat::Canvas canvas(&window);
    auto* widget = static_cast<QWidget*>(canvas.nativeHandle());
    auto* windowWidget = static_cast<QWidget*>(window.nativeHandle());
    // The canvas below a strip of the window, as under a menu bar.
    if (windowWidget->layout()) windowWidget->layout()->setContentsMargins(0, top, 0, 0);
    window.show();
    window.activate();
    ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return widget->isVisible(); }, 5000));
    plat::testing::runEventLoopFor(300);
    const double ratio = widget->devicePixelRatioF();
    ASSERT_GT(ratio, 1.0) << "the child runs at a ratio";
    ASSERT_EQ(widget->y(), top);
    auto fill = [&](int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        plat::GraphicsRef gr = canvas.Graphics();
        ASSERT_TRUE(gr);
        gr->setForeColor(plat::Color(r, g, b));
        gr->FillRect(x, y, w, h);
    };
    ASSERT_NO_FATAL_FAILURE(fill(0, 0, canvas.Width(), canvas.Height(), 250, 245, 230));
    plat::testing::runEventLoopFor(300);

    // Bands at every offset from a whole device pixel, each drawn after the
    // screen showed the one before: a scroll of a page of stripes.
    int step = 0;
    for (int y = 17; y < 160; y += 7, ++step) {
        SCOPED_TRACE("band at " + std::to_string(y));
        const uint8_t shade = uint8_t(40 + (step * 23) % 180);
        ASSERT_NO_FATAL_FAILURE(fill(10, y, 200, 5 + step % 4, shade, uint8_t(255 - shade), 90));
        ASSERT_NO_FATAL_FAILURE(fill(10, y + 9, 200, 1, 20, 20, uint8_t(shade)));
        plat::testing::runEventLoopFor(60);
    }
    plat::testing::runEventLoopFor(300);
    const ScreenPixels pieces = windowPixels(window);
    ASSERT_GT(pieces.width, 0) << "the window's pixels could not be read";
    widget->repaint();
    plat::testing::runEventLoopFor(300);
    const ScreenPixels whole = windowPixels(window);
    ASSERT_EQ(whole.width, pieces.width);
    ASSERT_EQ(whole.height, pieces.height);
    int rows = 0;
    const int first = firstDifferingRow(pieces, whole, rows);
    std::printf("measured: ratio %.2f, canvas top %d: %d device rows differ from a whole paint (first %d)\n", ratio,
                top, rows, first);
    EXPECT_EQ(rows, 0) << "device rows left with an older or blended drawing, the first at row " << first;
    plat::testing::endChildRun();
}

TEST(FractionalRatioPush, BandsSentOneByOneShowWhatAWholePaintShows) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    struct Case {
        const char* scale;
        const char* top;
    };
    for (const Case c : {Case{"1.5", "0"}, Case{"1.5", "13"}, Case{"1.25", "0"}, Case{"1.25", "7"}}) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + c.scale + ", canvas top " + c.top);
        plat::testing::runOnOwnDisplays("FractionalRatioPush.ChildBandsSentOneByOneShowWhatAWholePaintShows", 120,
                                        {std::string("QT_SCALE_FACTOR=") + c.scale,
                                         std::string("JUX_TEST_CANVAS_TOP=") + c.top});
    }
}

}  // namespace
