// The canvas on a dense screen: the view picture at the screen's pixel
// ratio, the hit picture and every measure in pixels, touching sprites
// without seams, and a new ratio redrawn.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/testing/DevicePixels.h"

namespace {

using plat::testing::devicePixel;

const double kRatios[] = {1.0, 1.25, 1.5, 2.0};

TEST(CanvasDensity, TheViewPictureHasTheScreensRatioAndHitsStayInPixels) {
    for (double r : kRatios) {
        SCOPED_TRACE(r);
        auto canvas = openCanvas(200, 120);
        canvas->setPixelRatio(r);
        auto doc = uiLayer::make();
        canvas->theDocument = doc;
        auto box = BoxSprite::make("box", 20, 30, 40, 50, plat::Color(0, 0, 220));
        doc->setSpriteVisible(box);
        canvas->drawRemote();
        ASSERT_TRUE(canvas->bufferView && canvas->bufferFinder);
        EXPECT_EQ(canvas->bufferView->PixelRatio(), r);
        EXPECT_EQ(canvas->bufferView->Width(), 200);
        EXPECT_EQ(canvas->bufferView->Height(), 120);
        EXPECT_EQ(plat::testing::deviceWidth(canvas->bufferView), std::lround(200 * r));
        EXPECT_EQ(canvas->bufferFinder->PixelRatio(), 1.0) << "the hit picture keeps one pixel a pixel";
        EXPECT_EQ(canvas->BVG->width(), 200);
        struct Hit {
            int x, y;
            bool on;
        };
        for (Hit h : {Hit{20, 30, true}, Hit{59, 79, true}, Hit{19, 40, false}, Hit{60, 40, false}, Hit{30, 80, false}}) {
            EXPECT_EQ(canvas->locateInFinder(h.x, h.y), h.on ? box : nullptr) << h.x << "," << h.y;
            EXPECT_EQ(viewPixel(canvas, h.x, h.y), h.on ? plat::Color(0, 0, 220) : kWhite) << h.x << "," << h.y;
        }
        // The box's edges on device pixels: from 20 x r to 60 x r, rounded.
        const int left = int(std::lround(20 * r)), right = int(std::lround(60 * r));
        EXPECT_EQ(devicePixel(canvas->bufferView, left, int(40 * r)), plat::Color(0, 0, 220));
        EXPECT_EQ(devicePixel(canvas->bufferView, left - 1, int(40 * r)), kWhite);
        EXPECT_EQ(devicePixel(canvas->bufferView, right - 1, int(40 * r)), plat::Color(0, 0, 220));
        EXPECT_EQ(devicePixel(canvas->bufferView, right, int(40 * r)), kWhite);
    }
}

// Sprites that touch at whole pixels, in two colours, through a cached
// layer and onto the screen picture: every device pixel of the row is one
// of the two colours, at every ratio.
TEST(CanvasDensity, TouchingSpritesShowNoSeam) {
    const plat::Color a(0, 150, 0), b(150, 0, 150);
    for (double r : kRatios)
        for (bool cached : {false, true}) {
            SCOPED_TRACE(std::to_string(r) + (cached ? " cached" : ""));
            auto canvas = openCanvas(120, 40);
            canvas->setPixelRatio(r);
            auto doc = uiLayer::make();
            doc->cached(cached);
            canvas->theDocument = doc;
            auto list = uiList::make();
            int x = 3, k = 0;
            for (int w = 1; x + w <= 117; w = 1 + w % 5, ++k) {
                list->add(BoxSprite::make("cell", x, 10, w, 20, k % 2 ? a : b));
                x += w;
            }
            doc->setSpriteVisible(list);
            plat::PictureRef screen = plat::Picture::NewPicture(120, 40, 32, r);
            canvas->Paint(screen->Graphics());
            int seams = 0;
            for (int py = int(std::lround(10 * r)); py < int(std::lround(30 * r)); ++py)
                for (int px = int(std::lround(3 * r)); px < int(std::lround(x * r)); ++px) {
                    const plat::Color c = devicePixel(screen, px, py);
                    if (c != a && c != b) ++seams;
                }
            EXPECT_EQ(seams, 0);
        }
}

TEST(CanvasDensity, ANewRatioRemakesTheViewPictureAndRedraws) {
    auto canvas = openCanvas(200, 120);
    auto doc = uiLayer::make();
    doc->cached(true);
    canvas->theDocument = doc;
    auto box = BoxSprite::make("box", 20, 20, 40, 40, plat::Color(0, 0, 220));
    doc->setSpriteVisible(box);
    plat::PictureRef screen = plat::Picture::NewPicture(200, 120, 32);
    canvas->Paint(screen->Graphics());
    EXPECT_EQ(canvas->bufferView->PixelRatio(), 1.0);
    EXPECT_EQ(doc->bufferView->PixelRatio(), 1.0);
    int before = box->draws;
    canvas->Paint(screen->Graphics());
    EXPECT_EQ(box->draws, before) << "the same ratio only copies";
    for (double r : {2.0, 1.5}) {
        SCOPED_TRACE(r);
        canvas->setPixelRatio(r);  // the window moved to a screen of that ratio
        before = box->draws;
        canvas->Paint(plat::Picture::NewPicture(200, 120, 32, r)->Graphics());
        EXPECT_EQ(box->draws, before + 1);
        EXPECT_EQ(canvas->bufferView->PixelRatio(), r);
        EXPECT_EQ(doc->bufferView->PixelRatio(), r) << "the layer's cache too";
        EXPECT_EQ(canvas->locateInFinder(30, 30), box);
    }
}

}  // namespace
