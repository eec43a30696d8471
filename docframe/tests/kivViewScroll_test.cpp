// The view's zoom steps and scrolling, on an 800 x 600 view under a top
// panel of 40 pixels and a bottom bar of 30.
#include <gtest/gtest.h>

#include <vector>

#include "ViewTestSupport.h"
#include "docframe/globDrelView.h"

namespace docframeTest {
namespace {

class Scrolling : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        globDrel::topPanelHeight = 40;
        globDrel::botPanelHeight = 30;
        view->width = 800;
        view->height = 600;
    }
    void TearDown() override {
        globDrel::topPanelHeight = 0;
        globDrel::botPanelHeight = 0;
        ViewFixture::TearDown();
    }
    bGContext& t() { return *view->ctx; }
};

TEST_F(Scrolling, ZoomStepsAreClampedAndReadBackByRange) {
    t().sx = 12;
    t().sy = -7;
    view->zoomDirectSet(event(), 7);
    EXPECT_EQ(view->curZoom, 4);
    EXPECT_DOUBLE_EQ(t().z, 4.0 / 3.0);
    view->zoomDirectSet(event(), -2);
    EXPECT_EQ(view->curZoom, 0);
    EXPECT_DOUBLE_EQ(t().z, 0.75);
    EXPECT_EQ(t().sx, 12);
    EXPECT_EQ(t().sy, -7);
    const std::pair<double, int32_t> cases[] = {{0.9, 1}, {1.0, 2}, {2.0, 4}, {0.5, 0}, {7.0 / 6.0, 3}};
    for (auto [z, step] : cases) {
        t().z = z;
        EXPECT_EQ(view->zoomDirectGet(), step) << z;
        EXPECT_EQ(view->curZoom, step);
    }
}

TEST_F(Scrolling, ScrollBarDataAndMoves) {
    view->bounds->becomes(40, 40, 420, 760);  // getBounds: (0, 0, 500, 800)
    t().sy = 40;
    auto m = scrollMetrics::make();
    view->getScrollData(m, 1);
    EXPECT_DOUBLE_EQ(m->wStart, -50);
    EXPECT_DOUBLE_EQ(m->wDim, 900);
    EXPECT_DOUBLE_EQ(m->vStart, 0);
    EXPECT_DOUBLE_EQ(m->vDim, 530);
    view->getScrollData(m, 0);
    EXPECT_DOUBLE_EQ(m->wStart, -50);
    EXPECT_DOUBLE_EQ(m->wDim, 850);  // the band where the view stands reaches 800
    EXPECT_DOUBLE_EQ(m->vDim, 800);

    t().z = 2;
    t().sx = 33;
    view->scrollDirectThumb(event(), 100, 1);
    EXPECT_EQ(t().sy, 40 - 200);
    EXPECT_EQ(t().sx, 33);
    view->scrollDirectThumb(event(), 10, 0);
    EXPECT_EQ(t().sx, -20);

    // A line step at factor 0.01 still moves one track pixel; a page of 40
    // (a canvas 160 high) moves nothing.
    t().z = 1;
    t().sy = 0;
    auto fine = scrollMetrics::make();
    fine->sDim = 100;
    fine->worldChanged(0, 10000, 0, 100);
    ASSERT_DOUBLE_EQ(fine->factor, 0.01);
    view->scrollDeltaLine(nullptr, fine, 1, 1);
    EXPECT_EQ(t().sy, 40 - 100);
    view->height = 160;
    int32_t before = t().sy;
    view->scrollDeltaPage(nullptr, fine, 1, 1);
    EXPECT_EQ(t().sy, before);
}

// From where the view was placed, also a place outside its bounds (a row
// of pages from the window's centre), the arrows undo each other: three
// line steps on, three back, at every zoom, each after the bar read the
// view's data as it does before drawing.
TEST_F(Scrolling, FromItsFirstPositionEachArrowUndoesTheOther) {
    struct Case {
        const char* name;
        int32_t orientation;
        double z;
        int32_t sx, sy;
    };
    const Case cases[] = {
        {"across, the band before the bounds", 0, 4.0 / 9.0, 400, 300},
        {"across, inside the bounds", 0, 1.0, -700, 300},
        {"down, the band above the bounds", 1, 0.75, 0, 500},
        {"across, zoom 7/6", 0, 7.0 / 6.0, 380, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->bounds->becomes(0, 0, 3000, 2500);
        t().z = c.z;
        t().sx = c.sx;
        t().sy = c.sy;
        auto bar = scrollMetrics::make();
        bar->sDim = c.orientation ? 500 : 760;
        view->getScrollData(bar, c.orientation);
        const int32_t firstThumb = bar->tStart;
        auto offset = [&] { return c.orientation ? t().sy : t().sx; };
        std::vector<int32_t> seen{offset()};
        for (int i = 0; i < 3; ++i) {
            view->scrollDeltaLine(nullptr, bar, 1, c.orientation);
            view->getScrollData(bar, c.orientation);
            seen.push_back(offset());
        }
        EXPECT_LT(seen.back(), seen.front()) << "the arrow toward the end moved nothing";
        EXPECT_GT(bar->tStart, firstThumb);
        for (int i = 0; i < 3; ++i) {
            view->scrollDeltaLine(nullptr, bar, -1, c.orientation);
            view->getScrollData(bar, c.orientation);
            EXPECT_EQ(offset(), seen[size_t(2 - i)]) << "step back " << i + 1;
        }
        EXPECT_EQ(bar->tStart, firstThumb);
    }
}

TEST_F(Scrolling, TheWheelScrollsThroughTheViewsOwnMetrics) {
    view->bounds->becomes(0, 0, 2000, 5000);
    t().sy = 40;
    EXPECT_TRUE(view->mouseWheel(event(), 0, 3));
    EXPECT_LT(t().sy, 40);  // down the story
    int32_t sx = t().sx;
    EXPECT_TRUE(view->mouseWheel(event(), -2, 0));
    EXPECT_GT(t().sx, sx - 1);
    // Nothing to scroll over: nothing moves, the wheel is still taken.
    view->height = 70;
    EXPECT_TRUE(view->mouseWheel(event(), 0, 1));
}

TEST_F(Scrolling, CentringFollowsTheCanvasSize) {
    view->autoCentered = true;
    const int32_t cw = canvas->Width(), ch = canvas->Height();
    t().wh = bPoint::make(cw - 100, ch - 50);
    t().sx = 5;
    t().sy = 6;
    view->adjustResized(event());
    EXPECT_EQ(t().sx, 55);
    EXPECT_EQ(t().sy, 31);
    t().wh->becomes(cw + 100, ch + 50);
    view->adjustCentered(event());
    EXPECT_EQ(t().sx, 5);
    EXPECT_EQ(t().sy, 6);

    t().wh->becomes(800, 600);
    view->scrollCentered(event());
    EXPECT_EQ(t().sx, 400);
    EXPECT_EQ(t().sy, 300);
}

TEST_F(Scrolling, KeepingARectangleInSight) {
    // The safe zone: x 24 .. 764, y 64 .. 534.
    EXPECT_FALSE(view->scrollForEditor(event(), bRect::make(100, 100, 50, 50), nullptr));
    EXPECT_EQ(t().sx, 0);
    auto r = bRect::make(724, 100, 50, 50);  // its right edge 10 pixels past
    EXPECT_TRUE(view->scrollForEditor(event(), r, nullptr));
    EXPECT_EQ(t().sx, -10);
    EXPECT_EQ(r->x(), 724);  // the caller's rectangle is left alone
    t().sx = 0;
    EXPECT_TRUE(view->scrollForEditor(event(), bRect::make(100, 10, 50, 50), nullptr));
    EXPECT_EQ(t().sy, 54);
    t().sy = 0;
    // Wider than the view: a centre inside the safe zone stays; one outside
    // goes to the band's centre.
    EXPECT_FALSE(view->scrollForEditor(event(), bRect::make(0, 100, 1000, 50), nullptr));
    EXPECT_TRUE(view->scrollForEditor(event(), bRect::make(-600, 100, 1000, 50), nullptr));
    EXPECT_EQ(t().sx, 400 - (-100));
    EXPECT_FALSE(view->scrollForEditor(event(), nullptr, nullptr));
    view->width = 0;
    EXPECT_FALSE(view->scrollForEditor(event(), r, nullptr));
}

TEST_F(Scrolling, DraggingOutsideScrollsAtTwiceTheDistanceUpToForty) {
    // The top limit is 40 + 24 = 64.
    struct Case {
        double y;
        bool scrolls;
        int32_t dy;
    };
    for (const Case& c : {Case{59, true, 10}, Case{-36, true, 40}, Case{64, false, 0}, Case{300, false, 0}}) {
        SCOPED_TRACE(c.y);
        t().sy = 0;
        EXPECT_EQ(view->scrollForDragging(event(400, c.y, true)), c.scrolls);
        EXPECT_EQ(t().sy, c.dy);
    }
    EXPECT_EQ(view->dragOutRect->toStr(), bRect::make(24, 64, 740, 470)->toStr());
    t().sx = 0;
    EXPECT_TRUE(view->scrollForDragging(event(790, 300, true)));
    EXPECT_EQ(t().sx, -2 * 20);
}

}  // namespace
}  // namespace docframeTest
