// Where the splash viewer draws: the info line, the small title and the
// version text, read back from a picture of the canvas's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "FurnitureFixture.h"
#include "app/furniture/splashViewer.h"
#include "foundation/bGraphics.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

struct Ink {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
};

// The box of the pixels that differ from white within the rows given.
Ink inkIn(const plat::PictureRef& pic, int fromRow, int toRow) {
    Ink ink;
    plat::GraphicsRef g = pic->Graphics();
    for (int y = std::max(0, fromRow); y <= std::min(pic->Height() - 1, toRow); ++y)
        for (int x = 0; x < pic->Width(); ++x) {
            const plat::Color c = g->Pixel(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

plat::PictureRef drawn(const splashViewerRef& v, int w, int h) {
    plat::PictureRef pic = plat::Picture::NewPicture(w, h, 32);
    auto view = std::make_shared<bGraphics>(pic->Graphics());
    v->draw(nullptr, view, nullptr);
    return pic;
}

using SplashViewerDrawing = FurnitureTest;

TEST_F(SplashViewerDrawing, TheInfoLineSitsAtItsWindowsPlace) {
    struct Case {
        int w, h, x, fromBottom, baseline;
    };
    // Splash (29, 238) and progress (14, 75).
    for (const Case& c : {Case{400, 290, 29, 52, 238}, Case{368, 98, 14, 23, 75}}) {
        auto v = splashViewer::make(nullptr, nullptr, c.x, c.fromBottom);
        v->info = "HHHH";
        const Ink ink = inkIn(drawn(v, c.w, c.h), 0, c.h);
        EXPECT_NEAR(ink.left, c.x + 1, 2) << c.h;     // a capital's stem starts just right of x
        EXPECT_EQ(ink.bottom, c.baseline - 1) << c.h;  // letters stand on the baseline
        EXPECT_GT(ink.top, c.baseline - 20) << c.h;
    }
}

// An info line with a line break goes on one line lower, from the same left
// margin, and the whole text stays inside the splash picture.
TEST_F(SplashViewerDrawing, ABrokenInfoLineGoesOnBelowInsideThePicture) {
    auto v = splashViewer::make(nullptr, nullptr, 29, 52);
    v->info = "HHHH\nHHHHHHHH";
    const plat::PictureRef pic = drawn(v, 400, 290);
    const Ink first = inkIn(pic, 0, 238), second = inkIn(pic, 239, 289);
    EXPECT_EQ(first.bottom, 238 - 1);
    EXPECT_EQ(second.bottom, 238 + int(splashViewer::kInfoLineHeight) - 1);
    EXPECT_NEAR(second.left, first.left, 1);
    EXPECT_GT(second.right, first.right);  // the longer second line
    EXPECT_LT(second.bottom, 290);
}

TEST_F(SplashViewerDrawing, TheVersionEndsAt385AndGrowsToTheLeft) {
    for (const char* version : {"1.0.0", "12.345.6789"}) {
        auto v = splashViewer::make(nullptr, nullptr, 29, 52);
        v->versionInfo = version;
        const Ink ink = inkIn(drawn(v, 400, 290), 0, 40);
        EXPECT_NEAR(ink.right, 385, 3) << version;
        EXPECT_LE(ink.bottom, 30) << version;
        EXPECT_GT(ink.bottom, 20) << version;
        // Nothing else is drawn: no info line, no small title.
        EXPECT_EQ(inkIn(drawn(v, 400, 290), 41, 289).right, -1);
    }
    auto shortOne = splashViewer::make(nullptr, nullptr, 29, 52), longOne = splashViewer::make(nullptr, nullptr, 29, 52);
    shortOne->versionInfo = "1.0";
    longOne->versionInfo = "1.0.0 beta 12";
    EXPECT_LT(inkIn(drawn(longOne, 400, 290), 0, 40).left, inkIn(drawn(shortOne, 400, 290), 0, 40).left);
}

TEST_F(SplashViewerDrawing, TheSmallTitleStandsAtTheTopLeftInBlack) {
    auto v = splashViewer::make(nullptr, nullptr, 14, 23);
    v->littleTitle = "HHH";
    plat::PictureRef pic = drawn(v, 368, 98);
    const Ink ink = inkIn(pic, 0, 97);
    EXPECT_NEAR(ink.left, 15, 2);
    EXPECT_EQ(ink.bottom, 23);
    // Black, where the info line is blue-grey.
    bool black = false;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
            if (pic->Graphics()->Pixel(x, y) == plat::Color(0, 0, 0)) black = true;
    EXPECT_TRUE(black);
}

TEST_F(SplashViewerDrawing, TheBackgroundIsDrawnUnscaledAndNothingIntoTheHitTest) {
    plat::PictureRef bg = plat::Picture::NewPicture(10, 10, 32);
    bg->Graphics()->setForeColor(plat::Color(0, 0, 200));
    bg->Graphics()->FillRect(0, 0, 10, 10);
    auto v = splashViewer::make(nullptr, bg, 29, 52);
    plat::PictureRef pic = plat::Picture::NewPicture(400, 290, 32);
    plat::PictureRef finder = plat::Picture::NewPicture(400, 290, 32);
    v->draw(nullptr, std::make_shared<bGraphics>(pic->Graphics()), std::make_shared<bGraphics>(finder->Graphics()));
    const Ink ink = inkIn(pic, 0, 289);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 9);
    EXPECT_EQ(ink.bottom, 9);
    EXPECT_EQ(inkIn(finder, 0, 289).right, -1);
}

}  // namespace
