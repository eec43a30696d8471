/*
 * Checks how a picture from the bitmap library is placed, moved and drawn. The fixture plugs a
 * small lookup into the global uiHooks::getAppBmp, and each uiBitmap made in a test gets its
 * picture through that hook. Placement is read back from left, top and loc, while drawing is
 * checked by reading single pixels of in-memory pictures.
 */
#include <gtest/gtest.h>

#include "buttons/uiBitmap.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

// A library that knows one 40 x 30 picture, "box".
class PositionedBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        auto box = bBitmap::make();
        box->pic = plat::Picture::NewPicture(40, 30, 32);
        box->pic->Graphics()->setForeColor(plat::Color(200, 0, 0));
        box->pic->Graphics()->FillRect(0, 0, 40, 30);
        uiHooks::getAppBmp = [box](const std::string& name) { return name == "box" ? box : nullptr; };
    }
    // The hook is global and its lambda holds the box, so clearing it drops that hold and keeps
    // later tests from finding the picture.
    void TearDown() override { uiHooks::getAppBmp = nullptr; }
};


TEST_F(PositionedBitmap, PlacementTable) {
    auto b = uiBitmap::make("box", bPoint::make(100, 50), 0);
    EXPECT_EQ(b->width(), 40);
    EXPECT_EQ(b->height(), 30);
    // Centred on the point: 100 - 40 / 2 = 80 and 50 - 30 / 2 = 35.
    EXPECT_EQ(b->left(), 80);
    EXPECT_EQ(b->top(), 35);
    EXPECT_EQ(*b->loc(), bPoint(100, 50));

    b->regPoint = bPoint::make(5, 7);
    EXPECT_EQ(b->left(), 80) << "a new registration point waits for moveTo";
    b->moveTo(100, 50);
    // The registration point replaces the centring: 100 - 5 = 95 and 50 - 7 = 43.
    EXPECT_EQ(b->left(), 95);
    EXPECT_EQ(b->top(), 43);
    bPointRef held = b->loc();
    b->moveBy(3, -2);
    EXPECT_EQ(b->left(), 98);
    EXPECT_EQ(b->top(), 41);
    EXPECT_EQ(*held, bPoint(103, 48)) << "the location is changed in place";

    auto noPoint = uiBitmap::make("box");
    EXPECT_EQ(*noPoint->loc(), bPoint(0, 0));
    // Without a point the constructor leaves the corner at 0, 0. The moveTo below centres the
    // picture, giving 0 - 20 and 0 - 15.
    EXPECT_EQ(noPoint->left(), 0);
    EXPECT_EQ(noPoint->top(), 0);
    noPoint->moveTo(0, 0);
    EXPECT_EQ(noPoint->left(), -20);
    EXPECT_EQ(noPoint->top(), -15);
}

TEST_F(PositionedBitmap, DrawsPictureAndInsetHitArea) {
    auto view = plat::Picture::NewPicture(200, 100, 32);
    auto hit = plat::Picture::NewPicture(200, 100, 32);
    hit->Graphics()->setUseOldRenderer(true);
    auto vs = std::make_shared<bGraphics>(view->Graphics());
    auto hs = std::make_shared<bGraphics>(hit->Graphics());
    auto b = uiBitmap::make("box", bPoint::make(100, 50), 2);
    b->draw(nullptr, vs, hs, bColor::make(plat::Color(0, 0, 11)));
    EXPECT_EQ(view->Graphics()->Pixel(80, 35), plat::Color(200, 0, 0));
    // The picture's last pixel: 80 + 40 - 1 = 119 and 35 + 30 - 1 = 64.
    EXPECT_EQ(view->Graphics()->Pixel(119, 64), plat::Color(200, 0, 0));
    // The hit rectangle: left 82, top 37, 36 x 26.
    EXPECT_EQ(hit->Graphics()->Pixel(81, 40), plat::Color(255, 255, 255));
    EXPECT_EQ(hit->Graphics()->Pixel(82, 37), plat::Color(0, 0, 11));
    EXPECT_EQ(hit->Graphics()->Pixel(117, 62), plat::Color(0, 0, 11));
    EXPECT_EQ(hit->Graphics()->Pixel(118, 62), plat::Color(255, 255, 255));
    // No hit colour: no hit area; either surface may be none.
    auto hit2 = plat::Picture::NewPicture(200, 100, 32);
    b->draw(nullptr, nullptr, std::make_shared<bGraphics>(hit2->Graphics()), nullptr);
    EXPECT_EQ(hit2->Graphics()->Pixel(100, 50), plat::Color(255, 255, 255));
}

TEST_F(PositionedBitmap, UnknownNameHasNoPicture) {
    auto b = uiBitmap::make("nothing", bPoint::make(10, 10), 0);
    EXPECT_EQ(b->pic, nullptr);
    EXPECT_EQ(b->width(), 0);
    // With no picture the size stays 0, so centring subtracts nothing and left equals the point's
    // x.
    EXPECT_EQ(b->left(), 10);
    auto view = plat::Picture::NewPicture(20, 20, 32);
    b->draw(nullptr, std::make_shared<bGraphics>(view->Graphics()), nullptr, nullptr);
    EXPECT_EQ(view->Graphics()->Pixel(10, 10), plat::Color(255, 255, 255));
}

}  // namespace
