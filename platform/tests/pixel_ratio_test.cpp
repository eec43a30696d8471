// Pictures at a screen's pixel ratio: sizes and measures in pixels, drawing
// on device pixels, edges that meet without seams, pictures rendered from
// their drawings, and the canvas control's screen picture at its screen's
// ratio, also after its window moves to another screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/gui/Window.h"
#include "platform/gfx/PaintSurface_p.h"
#include "platform/testing/DevicePixels.h"
#include "platform/testing/OwnDisplay.h"
#include "testkit/TestSupport.h"

using plat::Color;
using plat::Picture;
using plat::PictureRef;

namespace {

const Color kRatioWhite(255, 255, 255);
const Color kRed(200, 0, 0);
const Color kBlue(0, 0, 200);

const QImage& imageOf(const PictureRef& p) { return *static_cast<const QImage*>(p->nativeImage()); }

// The share of one-colour 2 x 2 blocks of device pixels among the inked ones.
double uniformBlockShare(const QImage& img) {
    PictureRef p = plat::pictureFromImage(img);
    return plat::testing::uniformBlockShare(p, 0, 0, img.width(), img.height());
}

const double kRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

TEST(DensePicture, SizesAreInPixelsAndTheImageInDevicePixels) {
    for (double r : kRatios) {
        SCOPED_TRACE(r);
        PictureRef p = Picture::NewPicture(101, 37, 32, r);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Width(), 101);
        EXPECT_EQ(p->Height(), 37);
        EXPECT_EQ(p->PixelRatio(), r);
        EXPECT_EQ(p->Graphics()->Width(), 101);
        EXPECT_EQ(p->Graphics()->Height(), 37);
        EXPECT_EQ(p->Graphics()->PixelRatio(), r);
        EXPECT_EQ(imageOf(p).width(), std::lround(101 * r));
        EXPECT_EQ(imageOf(p).height(), std::lround(37 * r));
        EXPECT_EQ(p->Mask()->PixelRatio(), r);
    }
    EXPECT_FALSE(Picture::NewPicture(10, 10, 32, 0.0));
    EXPECT_FALSE(Picture::NewPicture(10, 10, 32, -2.0));
    EXPECT_FALSE(Picture::NewPicture(10, 10, 32, std::nan("")));
    EXPECT_FALSE(Picture::NewPicture(10000, 10000, 32, 2.0)) << "past the limits in device pixels";
}

// Rectangles and pictures side by side at whole pixels, in two colours:
// every device pixel of the band is one of the two colours, none white (a
// gap) nor blended (an edge drawn part over part), at every ratio.
TEST(DensePicture, NeighboursMeetWithoutSeams) {
    PictureRef red = Picture::NewPicture(3, 4, 32);
    red->Graphics()->setForeColor(kRed);
    red->Graphics()->FillRect(0, 0, 3, 4);
    PictureRef blue = Picture::NewPicture(3, 4, 32);
    blue->Graphics()->setForeColor(kBlue);
    blue->Graphics()->FillRect(0, 0, 3, 4);
    struct Case {
        const char* what;
        bool pictures;
    };
    for (const Case& c : {Case{"rectangles", false}, Case{"pictures", true}})
        for (double r : kRatios) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(r));
            PictureRef p = Picture::NewPicture(60, 12, 32, r);
            plat::GraphicsRef g = p->Graphics();
            int x = 1, k = 0;
            for (int w = 1; x + w <= 59; w = 1 + (w % 4), ++k) {
                if (c.pictures) {
                    g->DrawPicture(k % 2 ? blue : red, x, 3, w, 4, 0, 0, 3, 4);
                } else {
                    g->setForeColor(k % 2 ? kBlue : kRed);
                    g->FillRect(x, 3, w, 4);
                }
                x += w;
            }
            const QImage& img = imageOf(p);
            const int x0 = int(std::lround(1 * r)), x1 = int(std::lround(x * r));
            const int y0 = int(std::lround(3 * r)), y1 = int(std::lround(7 * r));
            int seams = 0;
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px) {
                    const QRgb v = img.pixel(px, py) & 0xFFFFFF;
                    if (v != (qRgb(200, 0, 0) & 0xFFFFFF) && v != (qRgb(0, 0, 200) & 0xFFFFFF)) ++seams;
                }
            EXPECT_EQ(seams, 0);
            // Nothing outside the band.
            EXPECT_EQ(img.pixel(x0 - 1, y0) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(img.pixel(x0, y1) & 0xFFFFFF, 0xFFFFFFu);
        }
}

// Text and lines on a dense picture are drawn at its device resolution and
// measured in pixels, as on a plain one.
TEST(DensePicture, TextIsDrawnAtTheDeviceResolutionAndMeasuredInPixels) {
    PictureRef plain = Picture::NewPicture(300, 40, 32);
    PictureRef dense = Picture::NewPicture(300, 40, 32, 2.0);
    for (const PictureRef& p : {plain, dense}) {
        plat::GraphicsRef g = p->Graphics();
        g->setTextFont("Arial");
        g->setTextSize(16);
        g->setForeColor(Color(0, 0, 0));
        g->DrawString("Il était une fois un dragon", 4, 24);
    }
    EXPECT_DOUBLE_EQ(dense->Graphics()->StringWidth("Il était une fois"), plain->Graphics()->StringWidth("Il était une fois"));
    EXPECT_EQ(dense->Graphics()->TextHeight(), plain->Graphics()->TextHeight());
    EXPECT_LT(uniformBlockShare(imageOf(dense)), 0.5);
    // The plain picture magnified twice is all blocks of one colour.
    EXPECT_EQ(uniformBlockShare(imageOf(plain).scaled(600, 80)), 1.0);
    // The text stands where it does on the plain picture, in pixels.
    auto inkedColumns = [](const PictureRef& p) {
        int left = 1 << 30, right = -1;
        for (int y = 0; y < p->Height(); ++y)
            for (int x = 0; x < p->Width(); ++x)
                if (p->Graphics()->Pixel(x, y) != kRatioWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair(left, right);
    };
    const auto [l1, r1] = inkedColumns(plain);
    const auto [l2, r2] = inkedColumns(dense);
    EXPECT_NEAR(l2, l1, 1);
    EXPECT_NEAR(r2, r1, 1);
}

TEST(DensePicture, PixelsAreReadAndSetInPixels) {
    PictureRef p = Picture::NewPicture(10, 10, 32, 1.5);
    plat::GraphicsRef g = p->Graphics();
    g->setPixel(3, 4, kRed);
    EXPECT_EQ(g->Pixel(3, 4), kRed);
    EXPECT_EQ(g->Pixel(2, 4), kRatioWhite);
    EXPECT_EQ(g->Pixel(3, 5), kRatioWhite);
    // Its device pixels: from edge 4.5 (rounded to 5) to 6 across, 6 to 7.5
    // (rounded to 8) down.
    const QImage& img = imageOf(p);
    for (int py = 4; py <= 9; ++py)
        for (int px = 3; px <= 7; ++px) {
            const bool in = px == 5 && (py == 6 || py == 7);
            EXPECT_EQ(img.pixel(px, py) & 0xFFFFFF, in ? qRgb(200, 0, 0) & 0xFFFFFFu : 0xFFFFFFu) << px << "," << py;
        }
    EXPECT_EQ(g->Pixel(10, 0), Color(0, 0, 0)) << "outside";
}

TEST(DensePicture, ACopyBetweenPicturesOfOneRatioIsDevicePixelForDevicePixel) {
    for (double r : {1.5, 2.0}) {
        PictureRef from = Picture::NewPicture(40, 20, 32, r);
        from->Graphics()->setTextSize(13);
        from->Graphics()->DrawString("Abc", 2, 14);
        from->Graphics()->setForeColor(kBlue);
        from->Graphics()->FillOval(20, 2, 15, 15);
        PictureRef to = Picture::NewPicture(40, 20, 32, r);
        to->Graphics()->DrawPicture(from, 0, 0);
        EXPECT_EQ(imageOf(to), imageOf(from)) << r;
    }
}

// A 4 x 4 drawing whose black band runs from 1.5 to 2.5: at ratio 2 it
// covers device columns 3 and 4 exactly, where the 1x pixels magnified
// would give greys on columns 2 to 5.
const char* kBandSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4">)"
    R"(<rect x="1.5" y="0" width="1" height="4" fill="#000000"/></svg>)";

PictureRef bandPicture(std::string& path, plat::testing::ScratchAppFolder& folder) {
    path = (folder.path() / "band.svg").string();
    std::ofstream(path) << kBandSvg;
    return plat::OpenPictureFile(plat::FolderItem(path)).picture;
}

TEST(PictureDrawing, ADrawnPictureIsRenderedAtTheRatioItIsDrawnAt) {
    plat::testing::ScratchAppFolder folder;
    std::string path;
    PictureRef band = bandPicture(path, folder);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->Width(), 4);
    EXPECT_EQ(band->PixelRatio(), 1.0);
    EXPECT_TRUE(band->hasVectorSource());
    PictureRef dense = Picture::NewPicture(8, 4, 32, 2.0);
    dense->Graphics()->DrawPicture(band, 0, 0);
    const QImage& img = imageOf(dense);
    for (int px = 0; px < 8; ++px) {
        const int grey = qGray(img.pixel(px, 3));
        if (px == 3 || px == 4) EXPECT_EQ(grey, 0) << px;
        else EXPECT_EQ(grey, 255) << px;
    }
    // At its own ratio the picture's pixels are drawn as they are: the
    // band's edge pixels half covered.
    PictureRef plain = Picture::NewPicture(4, 4, 32);
    plain->Graphics()->DrawPicture(band, 0, 0);
    EXPECT_EQ(plain->Graphics()->Pixel(1, 1), Color(128, 128, 128));
}

TEST(PictureDrawing, ADrawingStandsOnlyWhileThePictureIsUnchanged) {
    plat::testing::ScratchAppFolder folder;
    std::string path;
    PictureRef band = bandPicture(path, folder);
    ASSERT_TRUE(band && band->hasVectorSource());
    band->Graphics()->setForeColor(kRed);
    band->Graphics()->FillRect(0, 0, 1, 1);
    EXPECT_FALSE(band->hasVectorSource());
    PictureRef dense = Picture::NewPicture(4, 4, 32, 2.0);
    dense->Graphics()->DrawPicture(band, 0, 0);
    EXPECT_NE(qGray(imageOf(dense).pixel(2, 6)), 255) << "the changed picture's pixels are drawn, magnified";

    PictureRef masked = bandPicture(path, folder);
    masked->Mask()->Graphics()->ClearRect(0, 0, 4, 4);
    EXPECT_FALSE(masked->hasVectorSource()) << "a new mask";

    PictureRef png = Picture::NewPicture(4, 4, 32);
    EXPECT_FALSE(png->setVectorSource(std::vector<uint8_t>{'n', 'o', 't'}));
    EXPECT_FALSE(png->hasVectorSource());
    EXPECT_TRUE(plat::attachPictureDrawing(png, plat::FolderItem(path)));
    EXPECT_TRUE(png->hasVectorSource());
    EXPECT_FALSE(plat::attachPictureDrawing(png, plat::FolderItem(folder.path() / "none.svg")));
}

// A cursor drawn as SVG is made from its drawing at the canvas's ratio:
// its picture has the device pixels of the ratio, its hot spot stays in
// pixels; a cursor without a drawing keeps its pixels.
TEST(PictureDrawing, ACursorIsMadeAtTheCanvassRatio) {
    plat::testing::ScratchAppFolder folder;
    const std::string path = (folder.path() / "cursPointe.svg").string();
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
                           R"(<path d="M2 2 L20 12 L11 14 L8 24 Z" fill="#ffffff" stroke="#1f324d" stroke-width="1.5"/></svg>)";
    plat::MouseCursorRef drawn = plat::MouseCursor::fromFile(plat::FolderItem(path), 2, 2);
    ASSERT_TRUE(drawn);
    plat::Canvas canvas;
    auto* widget = static_cast<QWidget*>(canvas.nativeHandle());
    struct Case {
        double ratio;
        plat::MouseCursorRef cursor;
        int deviceSide, side;
    };
    for (const Case& c : {Case{2.0, drawn, 64, 32}, Case{1.5, drawn, 48, 32}, Case{1.0, drawn, 32, 32},
                          Case{2.0, plat::MouseCursor::openHand(), 16, 16}}) {
        SCOPED_TRACE(c.ratio);
        canvas.setPixelRatio(c.ratio);
        canvas.setMouseCursor(c.cursor);
        const QPixmap shown = widget->cursor().pixmap();
        EXPECT_EQ(shown.width(), c.deviceSide);
        EXPECT_EQ(shown.deviceIndependentSize().width(), c.side);
        EXPECT_EQ(widget->cursor().hotSpot(), QPoint(c.cursor->hotX(), c.cursor->hotY()));
    }
    // Its transparent corner is transparent on the screen.
    canvas.setPixelRatio(2.0);
    canvas.setMouseCursor(drawn);
    EXPECT_EQ(qAlpha(widget->cursor().pixmap().toImage().pixel(60, 2)), 0);
}

// --- The canvas control at its screen's ratio (children on screens of
// their own, described to the offscreen platform).

struct RatioCanvas : plat::Canvas {
    using plat::Canvas::Canvas;
    std::vector<double> paintedRatios;
    void Paint(const plat::GraphicsRef& g) override {
        paintedRatios.push_back(g->PixelRatio());
        g->setForeColor(kRatioWhite);
        g->FillRect(0, 0, g->Width(), g->Height());
        g->setForeColor(Color(0, 0, 0));
        g->setTextFont("Arial");
        g->setTextSize(15);
        g->DrawString("Il était une fois une petite fille", 10, 40);
    }
};

QWidget* widgetOf(plat::Window& w) { return static_cast<QWidget*>(w.nativeHandle()); }

TEST(CanvasRatio, ChildDrawsAtItsScreensRatioAndAgainOnAnotherScreen) {
    if (!plat::testing::inChildRun()) GTEST_SKIP() << "only in the child of DrawsAtTheScreensRatio";
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    plat::Window window("ratio", 400, 120);
    RatioCanvas canvas(&window);
    window.show();
    QWidget* w = widgetOf(window);
    plat::testing::runEventLoopUntil([&] { return !canvas.paintedRatios.empty(); }, 3000);
    ASSERT_FALSE(canvas.paintedRatios.empty());
    EXPECT_EQ(canvas.PixelRatio(), 2.0);
    EXPECT_EQ(canvas.paintedRatios.back(), 2.0);
    EXPECT_EQ(canvas.Graphics()->PixelRatio(), 2.0);
    EXPECT_EQ(canvas.Width(), 400) << "sizes stay in pixels";
    // What reaches the window: the text at the device resolution.
    const QImage shown = static_cast<QWidget*>(canvas.nativeHandle())->grab().toImage();
    EXPECT_EQ(shown.width(), 2 * canvas.Width());
    const double share = uniformBlockShare(shown.copy(0, 0, shown.width(), 120));
    std::printf("measured: uniform 2x2 blocks of the text at ratio 2: %.0f %%\n", 100 * share);
    EXPECT_LT(share, 0.5);

    // Moved to the screen of ratio 1: painted again at that ratio.
    canvas.paintedRatios.clear();
    w->windowHandle()->setScreen(screens[1]);
    w->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
    plat::testing::runEventLoopUntil([&] { return !canvas.paintedRatios.empty() && canvas.paintedRatios.back() == 1.0; },
                                     3000);
    EXPECT_EQ(canvas.PixelRatio(), 1.0);
    ASSERT_FALSE(canvas.paintedRatios.empty());
    EXPECT_EQ(canvas.paintedRatios.back(), 1.0);
    EXPECT_EQ(canvas.Graphics()->PixelRatio(), 1.0);
}

TEST(CanvasRatio, DrawsAtTheScreensRatio) {
    if (plat::testing::inChildRun()) GTEST_SKIP();
    plat::testing::ScratchAppFolder folder;
    const std::string config = (folder.path() / "screens.json").string();
    // The window opens on the dense screen (the primary one).
    std::ofstream(config) << R"({"screens": [
        {"name": "dense", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "plain", "x": 1280, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const plat::testing::ChildRun run =
        plat::testing::runTestInChild("CanvasRatio.Child*", {"QT_QPA_PLATFORM=offscreen:configfile=" + config});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[  SKIPPED ]"), std::string::npos) << run.output;
}

TEST(CanvasRatio, AnOwnRatioStandsForTheScreens) {
    plat::Canvas canvas;
    canvas.setSize(50, 30);
    EXPECT_EQ(canvas.PixelRatio(), 1.0);
    canvas.setPixelRatio(1.5);
    EXPECT_EQ(canvas.PixelRatio(), 1.5);
    plat::GraphicsRef g = canvas.Graphics();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->PixelRatio(), 1.5);
    EXPECT_EQ(g->Width(), 50);
    canvas.setPixelRatio(0);
    EXPECT_EQ(canvas.Graphics()->PixelRatio(), 1.0) << "the screen's again";
}

}  // namespace
