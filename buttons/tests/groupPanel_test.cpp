// Button groups and tool panels: layout, alignment, the fixed part, the
// panel's cached picture, its heights and its hit area.
#include "buttonsFixture.h"

#include "buttons/btnGroup.h"
#include "buttons/btnPanel.h"
#include "foundation/mathAndGraphics.h"

namespace {
using namespace buttonsTest;

// Checks how button groups place their buttons and how panels paint and answer hits. The fixtures
// register pictures of known sizes, so each expected coordinate can be worked out from those
// sizes, the gap and the margins. Group tests add buttons and read back centres and widths.
// Drawing tests go on to paint on a view and a finder surface: a view pixel tells which skin is on
// top, a finder pixel which object's CLKID colour owns the spot. The panel tests also count
// repaints of the cached band.
class Groups : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        // These sizes drive the arithmetic in the tests: w30 has its centre 15 in from its left
        // edge, w40 20 in, tool 12 in.
        lib.add("btn w30 0", 30, 24);
        lib.add("btn w40 0", 40, 24);
        lib.add("btn tool 0", 24, 24);
    }
    btnToolRef button(const char* kind) { return btnTool::make(nullptr, kind, "", false, true); }
    // Returns the centres, not the left edges, in list order. The cast is dereferenced unchecked,
    // so the group must hold nothing but btnTool objects.
    std::vector<int> centresX(const btnGroupRef& g) {
        std::vector<int> xs;
        for (const auto& s : g->spList) xs.push_back(std::dynamic_pointer_cast<btnTool>(s)->loc->xi());
        return xs;
    }
};

TEST_F(Groups, ButtonsLineUpWithTheGapAndSpaces) {
    auto g = btnGroup::make(-2, 0, 1, 1);
    auto a = button("w30"), b = button("w40");
    g->addButton(a);
    g->addButton(b);
    // The gap is -2. The first button has its centre at 15 and moves the pen to 30 - 2 = 28; the
    // second sits at 28 + 20 = 48 and leaves the pen at 28 + 40 - 2 = 66. The width is that pen
    // position, so the gap after the last button counts.
    EXPECT_EQ(a->loc->xi(), 15);
    EXPECT_EQ(a->loc->yi(), 12);
    EXPECT_EQ(b->loc->xi(), 48);
    EXPECT_EQ(g->width(), 66);
    EXPECT_EQ(g->height(), 24);
    // A space is followed by the gap as well: 66 + 0 - 2 = 64, then 64 + 16 - 2 = 78.
    g->addSpace(0);
    EXPECT_EQ(g->width(), 64);
    g->addSpace(16);
    EXPECT_EQ(g->width(), 78);
    g->addButton(a);  // the same button twice: listed twice, advanced twice
    EXPECT_EQ(g->uBound(), 2);
    EXPECT_EQ(g->width(), 106);
    // The pen drops by the 24 of the line just closed and returns to x 0, while the height stays
    // 24 as long as the new line is empty.
    g->newLine();
    EXPECT_EQ(g->renduY, 24);
    EXPECT_EQ(g->renduX, 0);
    EXPECT_EQ(g->height(), 24);
    EXPECT_THROW(g->addButton(nullptr), plat::NilObjectException);
}

// Alignments 1, 2 and 3 mean left, centre, right across and top, middle, bottom down; a margin
// pushes inward from the aligned edge. Centring 100 by 24 in 801 by 27 gives 350.5 and 1.5, cut to
// 350 and 1.
TEST_F(Groups, AlignmentInTheArea) {
    struct Case {
        int alignX, alignY, margeX, margeY, areaW, areaH;
        int expectX, expectY;
    } cases[] = {
        {1, 3, 16, 1, 800, 26, 16, 1},     // left, bottom: 26 - 1 - 24
        {3, 1, 14, 0, 800, 26, 686, 0},    // right: 800 - 14 - 100
        {2, 2, 0, 0, 801, 27, 350, 1},     // centred, halves dropped
        {7, 0, 5, 5, 800, 26, 0, 0},       // unknown alignment: 0
    };
    for (const auto& c : cases) {
        auto g = btnGroup::make(0, 0, c.alignX, c.alignY);
        // The extent is set by hand, so placement is tested without any layout of buttons.
        g->renduX = 100;
        g->biggestHeight = 24;
        g->setMarges(c.margeX, c.margeY);
        g->prepareCtx(c.areaW, c.areaH);
        EXPECT_EQ(g->ctxDraw->sx, c.expectX) << c.alignX;
        EXPECT_EQ(g->ctxDraw->sy, c.expectY) << c.alignY;
    }
}

TEST_F(Groups, DrawingAddsTheSurfaceOffsetAndBindsWithoutAllocating) {
    auto g = btnGroup::make(-2, 0, 1, 3);
    g->setMarges(16, 1);
    auto a = button("tool");
    g->addButton(a);
    freshSurfaces();
    auto ctx = bGContext::make();
    ctx->sy = 100;
    viewG->useContext(ctx);
    // This is the area height for the bottom alignment: 26 - 1 - 24 = 1, plus the surface's own
    // 100, gives the 101 expected below.
    viewG->trickHeight = 26;
    // Kept from before the draw, so that the comparisons afterwards prove draw reuses these
    // objects instead of replacing them.
    const auto v = g->BGV, f = g->BGF;
    const auto c = g->ctxDraw;
    g->draw(event(), viewG, finderG);
    EXPECT_EQ(g->ctxDraw->sx, 16);
    EXPECT_EQ(g->ctxDraw->sy, 101);
    EXPECT_EQ(g->BGV, v);
    EXPECT_EQ(g->BGF, f);
    EXPECT_EQ(g->ctxDraw, c);
    // The button's centre is (12, 12) in the group, hence 16 + 12 = 28 and 101 + 12 = 113. The
    // test sets a context on the view alone, yet the finder follows.
    EXPECT_EQ(fpix(28, 113), a->CLKID->c);  // the button's hit area, moved with the group
}

TEST_F(Groups, FixedPartEdgeCases) {
    auto list = uiList::make();
    auto t1 = button("w30"), t2 = button("w40");
    list->addBlindly(t1);
    // A sprite that is no button stands for a space: fixedPartAdd advances by its second argument
    // and does not list the sprite.
    list->addBlindly(std::make_shared<uiSprite>());
    list->addBlindly(t2);

    // Before any mark: index 0 and x 0, so the first child stays.
    auto g = btnGroup::make(-2, 0, 1, 1);
    g->addButton(button("tool"));
    g->addButton(button("tool"));
    g->fixedPartClean();
    EXPECT_EQ(g->uBound(), 0);
    EXPECT_EQ(g->width(), 0);

    // Marked on an empty group: cleaning empties it.
    auto empty = btnGroup::make(-2, 0, 1, 1);
    empty->fixedPartHere();
    // The mark is the index of the last fixed child, so an empty group gives -1, unlike the 0 of
    // an unmarked group.
    EXPECT_EQ(empty->fixedPartTot, -1);
    empty->addButton(t1);
    empty->fixedPartClean();
    EXPECT_EQ(empty->uBound(), -1);

    // A fixed part of one button, then a view's [tool, sprite, tool].
    auto fixed = btnGroup::make(-2, 0, 1, 1);
    auto common = button("tool");
    fixed->addButton(common);
    fixed->fixedPartHere();
    fixed->fixedPartAdd(list, 16);
    ASSERT_EQ(fixed->uBound(), 2);
    // The fixed button leaves the pen at 24 - 2 = 22, so w30 is centred at 37 and leaves 50. The
    // space makes it 50 + 16 - 2 = 64, and w40 is centred at 84.
    EXPECT_EQ(centresX(fixed), (std::vector<int>{12, 22 + 15, 22 + 28 + 14 + 20}));
    const auto once = centresX(fixed);
    const int widthOnce = fixed->width();
    fixed->fixedPartAdd(list, 16);  // a second add among them: the same line
    EXPECT_EQ(centresX(fixed), once);
    EXPECT_EQ(fixed->width(), widthOnce);
    fixed->fixedPartAdd(nullptr, 16);  // nil only cleans
    EXPECT_EQ(fixed->uBound(), 0);
    EXPECT_EQ(fixed->width(), 22);
    EXPECT_EQ(list->uBound(), 2);  // the view keeps its buttons
}

class Panels : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        lib.add("fond toolbar2", 64, 46);
        // The strip's 6 pixels add to a panel's height: 26 + 6 = 32 and 46 + 6 = 52.
        lib.add("handle toolbar2", 64, 6);
        lib.add("btn tool 0", 24, 24);
    }
};

TEST_F(Panels, HeightsAndGeometryOfTopAndBottomPanels) {
    auto top = btnPanel::make(26);
    EXPECT_EQ(top->height(), 32);
    auto bottom = btnPanel::make(46);
    bottom->bottomAttached = true;
    EXPECT_EQ(bottom->height(), 52);
    auto g = btnGroup::make(-2, 0, 1, 1);
    auto b = btnTool::make(nullptr, "tool", "", false, true);
    g->addButton(b);
    bottom->add(g);
    bottom->add(g);  // listed once
    EXPECT_EQ(bottom->btnList->uBound(), 0);

    freshSurfaces();
    top->draw(event(), viewG, finderG);
    bottom->draw(event(), viewG, finderG);
    // Top: band 0..25, strip 26..31.
    EXPECT_EQ(vpix(5, 25), lib.colour("fond toolbar2"));
    EXPECT_EQ(vpix(5, 26), lib.colour("handle toolbar2"));
    EXPECT_EQ(vpix(5, 31), lib.colour("handle toolbar2"));
    EXPECT_EQ(vpix(5, 32), kWhite);
    EXPECT_EQ(fpix(400, 31), top->CLKID->c);  // the strip is the panel's hit area
    // Bottom on a canvas 700 high: top at 648, strip 648..653, buttons from 654.
    EXPECT_EQ(vpix(5, 647), kWhite);
    EXPECT_EQ(vpix(5, 648), lib.colour("handle toolbar2"));
    EXPECT_EQ(vpix(5, 653), lib.colour("handle toolbar2"));
    // x 40 is clear of the 24 pixel wide button, so the band itself shows.
    EXPECT_EQ(vpix(40, 654), lib.colour("fond toolbar2"));
    EXPECT_EQ(fpix(2, 653), bottom->CLKID->c);
    // The button's skin covers 0..23 by 654..677, its hit area 2 inside.
    EXPECT_EQ(fpix(2, 656), b->CLKID->c);
    EXPECT_EQ(fpix(21, 675), b->CLKID->c);
    EXPECT_EQ(fpix(22, 676), bottom->CLKID->c);
}

TEST_F(Panels, CacheIsPaintedOncePerWidth) {
    auto bottom = btnPanel::make(46);
    bottom->bottomAttached = true;
    // A new picture for each call means the pixels read come from that one draw. The null finder
    // is allowed: the panel then paints no hit area.
    auto draw = [&](int w, int h) {
        auto pic = plat::Picture::NewPicture(w, h, 32);
        auto g = bGraphics::make();
        g->use(pic, nullptr);
        bottom->draw(event(), g, nullptr);
        return pic;
    };
    draw(800, 700);
    draw(800, 700);
    EXPECT_EQ(bottom->cacheRepaints, 1);
    draw(801, 700);
    EXPECT_EQ(bottom->cacheRepaints, 2);
    EXPECT_EQ(bottom->bgPicture->Width(), 801);
    // The panel's top moves to 500 - 52 = 448 while the cached picture stays valid.
    auto pic = draw(801, 500);  // only the height changed: moved, not repainted
    EXPECT_EQ(bottom->cacheRepaints, 2);
    EXPECT_EQ(pic->Graphics()->Pixel(5, 448), lib.colour("handle toolbar2"));
    EXPECT_EQ(pic->Graphics()->Pixel(5, 447), kWhite);
}

// The band is kept at the density of the surface it is drawn on: a window
// moved to a screen of another ratio paints it again, once.
TEST_F(Panels, CacheIsPaintedAgainAtANewPixelRatio) {
    auto top = btnPanel::make(26);
    auto draw = [&](double ratio) {
        auto pic = plat::Picture::NewPicture(800, 700, 32, ratio);
        auto g = bGraphics::make();
        g->use(pic, nullptr);
        top->draw(event(), g, nullptr);
        return pic;
    };
    draw(1.0);
    EXPECT_EQ(top->cacheRepaints, 1);
    // One density is kept at a time: the last 1.0 repaints although that ratio was painted before
    // the loop. Width and pixel positions stay in units, whatever the ratio.
    for (double ratio : {2.0, 1.5, 1.0}) {
        SCOPED_TRACE(ratio);
        const int before = top->cacheRepaints;
        auto pic = draw(ratio);
        draw(ratio);
        EXPECT_EQ(top->cacheRepaints, before + 1);
        EXPECT_EQ(top->bgPicture->PixelRatio(), ratio);
        EXPECT_EQ(top->bgPicture->Width(), 800);
        EXPECT_EQ(pic->Graphics()->Pixel(5, 25), lib.colour("fond toolbar2"));
        EXPECT_EQ(pic->Graphics()->Pixel(5, 26), lib.colour("handle toolbar2"));
    }
}

TEST_F(Panels, WithoutPicturesTheBandIsTheLightPanelColour) {
    // Without a handle picture there is no strip, so the height is the bare 26 and row 26 stays
    // white.
    lib.clear();
    auto top = btnPanel::make(26);
    EXPECT_EQ(top->height(), 26);
    EXPECT_EQ(top->bgVeil, nullptr);
    freshSurfaces();
    top->draw(event(), viewG, finderG);
    EXPECT_EQ(vpix(5, 25), mathAndGraphics::HSB(214, 10, 100));
    EXPECT_EQ(vpix(5, 26), kWhite);
}

TEST_F(Panels, APressOnTheBackgroundIsRefusedAndEnteringShowsTheArrow) {
    auto top = btnPanel::make(26);
    show({top});
    std::vector<std::string> calls;
    // Drops what the view may have logged while being shown, so the check below concerns this
    // press alone.
    view->calls.clear();
    EXPECT_FALSE(press(400, 10));
    release(400, 10);
    EXPECT_TRUE(view->calls.empty());
    auto arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
    uiHooks::arrowCursor = [arrow] { return arrow; };
    // Another cursor is set first, so the arrow found afterwards must come from mouseEnter.
    canvas->cursor(plat::MouseCursor::pointingFinger());
    top->mouseEnter(event());
    EXPECT_EQ(canvas->lastCursor, arrow);
    uiHooks::arrowCursor = nullptr;
}

}  // namespace
