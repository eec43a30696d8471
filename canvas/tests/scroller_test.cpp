// Scroll bars: the thumb from the extents, moving the thumb, the zones under
// the mouse, arrow and track steps with their repeat, and thumb drags,
// driven through the canvas.
#include "input_fixture.h"

#include "canvas/scrollMetrics.h"
#include "canvas/uiScroller.h"
#include "platform/gfx/MouseCursor.h"
#include "platform/base/Strings.h"

namespace {

// A document view of a world 0 .. 1000 wide showing 250 of it.
class ScrollView : public RecordingLayer, public scrollABLE {
public:
    ScrollView(Log* log) : RecordingLayer("view", log) {}
    double vStart = 0;
    void scrollDirectThumb(const uiEventRef&, double start, int32_t o) override {
        vStart = start;
        log->push_back("thumb " + plat::Str(start) + " o" + std::to_string(o));
    }
    void getScrollData(const scrollMetricsRef& m, int32_t) override { m->worldChanged(0, 1000, vStart, 250); }
    void scrollDeltaLine(const uiEventRef&, const scrollMetricsRef&, int32_t steps, int32_t) override {
        log->push_back("line " + std::to_string(steps));
    }
    void scrollDeltaPage(const uiEventRef&, const scrollMetricsRef&, int32_t steps, int32_t) override {
        log->push_back("page " + std::to_string(steps));
    }
};

struct Extents {
    double wStart, wDim, vStart, vDim;
    int32_t sDim;
    double factor;
    int32_t tStart, tDim;
};

TEST(ScrollMetrics, ThumbFromTheExtents) {
    const Extents cases[] = {
        {0, 1000, 0, 250, 500, 0.5, 0, 125},
        {0, 1000, -100, 250, 550, 0.5, 0, 125},   // the view begins before the world
        {0, 1000, 900, 250, 460, 0.4, 360, 100},  // the view ends past the world
    };
    for (const Extents& c : cases) {
        scrollMetrics m;
        m.sDim = c.sDim;
        m.worldChanged(c.wStart, c.wDim, c.vStart, c.vDim);
        EXPECT_DOUBLE_EQ(m.factor, c.factor) << c.vStart;
        EXPECT_EQ(m.tStart, c.tStart) << c.vStart;
        EXPECT_EQ(m.tDim, c.tDim) << c.vStart;
    }
    // No world: nothing changes.
    scrollMetrics m;
    m.tStart = 7;
    m.sDim = 100;
    m.worldChanged(0, 0, 10, 10);
    EXPECT_EQ(m.tStart, 7);
    EXPECT_EQ(m.factor, 0);
}

TEST(ScrollMetrics, MovingTheThumbStaysOnTheTrack) {
    auto at740 = [] {
        scrollMetrics m;
        m.sDim = 500;
        m.worldChanged(0, 1000, 740, 250);
        return m;
    };
    scrollMetrics m = at740();
    ASSERT_EQ(m.tStart, 370);
    EXPECT_DOUBLE_EQ(m.moveThumbBy(10), 750);
    EXPECT_EQ(m.tStart, 375);
    m = at740();
    EXPECT_DOUBLE_EQ(m.moveThumbBy(-400), 0);
    EXPECT_EQ(m.tStart, 0);
    EXPECT_DOUBLE_EQ(m.moveThumbBy(-1), 0);  // already at the start: unchanged
    // Before any calculation the thumb cannot move (no division by zero).
    scrollMetrics fresh;
    fresh.vStart = 12;
    fresh.sDim = 100;
    EXPECT_DOUBLE_EQ(fresh.moveThumbBy(30), 12);
}

TEST(Scrollers, ConstructorLimitsTheOrientation) {
    EXPECT_EQ(uiScroller::make(nullptr, 10, 10, 5)->orientation, 1);
    EXPECT_EQ(uiScroller::make(nullptr, 10, 10, -2)->orientation, 0);
    auto v = uiScroller::make(nullptr, 12, 14, 1);
    EXPECT_EQ(*v->margeArrows[0], bPoint(0, 12));
    EXPECT_EQ(*v->margeArrows[1], bPoint(0, 14));
    v->setBounds(1, 2, 3, 4);
    EXPECT_EQ(v->bounds->xy->x, 1);
    EXPECT_EQ(v->bounds->wh->y, 4);
}

class ScrollerCanvas : public InputCanvas {
protected:
    void SetUp() override {
        InputCanvas::SetUp();
        view = std::make_shared<ScrollView>(&log);
        canvas->theDocument = view;
        // Track 160 pixels from 20 to 180; the thumb 40 pixels from 20 to 59.
        bar = uiScroller::make(nullptr, 20, 20, 0);
        bar->setBounds(0, 90, 200, 20);
        show({bar});
        uiHooks::fingerCursor = [] { return plat::MouseCursor::pointingFinger(); };
        uiHooks::handCursor = [] { return plat::MouseCursor::openHand(); };
        uiHooks::draggingCursor = [] { return plat::MouseCursor::draggingHand(); };
        uiHooks::arrowCursor = [] { return plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow); };
        log.clear();
    }
    std::shared_ptr<ScrollView> view;
    uiScrollerRef bar;
};

TEST_F(ScrollerCanvas, ZonesOfAWideScroller) {
    bar->margeArrows[0]->x = 120;
    bar->margeArrows[1]->x = 120;
    bar->setBounds(0, 90, 600, 20);
    struct V : ScrollView {
        using ScrollView::ScrollView;
        void getScrollData(const scrollMetricsRef& m, int32_t) override { m->worldChanged(0, 720, 200, 100); }
    };
    canvas->theDocument = std::make_shared<V>(&log);
    canvas->drawRemote();
    ASSERT_EQ(bar->helper->tStart, 100);
    ASSERT_EQ(bar->helper->tDim, 50);
    auto ev = uiEvent::make(canvas.get(), "OVER");
    ev->sp = bar;
    const std::pair<int, int> cases[] = {{0, 1},   {118, 1}, {119, 4}, {219, 4}, {221, 4}, {222, 3}, {245, 3},
                                         {268, 3}, {269, 5}, {481, 5}, {482, 2}, {599, 2}};
    for (auto [x, zone] : cases) {
        ev->mousex = x;
        bar->locateMouse(ev);
        bar->locate(ev);
        EXPECT_EQ(bar->zone, zone) << x;
    }
    EXPECT_EQ(bar->middle->x, 245);
    EXPECT_TRUE(bar->isOver);
}

TEST_F(ScrollerCanvas, DrawsGreyBoxesAndOneHitArea) {
    EXPECT_EQ(canvas->locateInFinder(5, 95), bar);
    EXPECT_EQ(canvas->locateInFinder(40, 95), bar);
    EXPECT_EQ(viewPixel(canvas, 100, 100), plat::Color(68, 68, 68));   // track
    EXPECT_EQ(viewPixel(canvas, 10, 100), plat::Color(136, 136, 136)); // arrow
    EXPECT_EQ(viewPixel(canvas, 40, 100), plat::Color(187, 187, 187)); // thumb
    EXPECT_FALSE(bar->waitForRedraw);
}

TEST_F(ScrollerCanvas, WithoutAScrollableViewNothingIsDrawn) {
    canvas->theDocument = RecordingLayer::make("plain", &log);
    canvas->drawRemote();
    EXPECT_EQ(canvas->locateInFinder(100, 100), nullptr);
    EXPECT_EQ(viewPixel(canvas, 100, 100), kWhite);
    // A fixed responder is used whatever the document layer.
    auto fixed = std::make_shared<ScrollView>(&log);
    auto own = uiScroller::make(fixed, 20, 20, 0);
    EXPECT_EQ(own->actualResp(canvas->eventDraw), fixed);
    EXPECT_EQ(bar->actualResp(canvas->eventDraw), nullptr);
}

TEST_F(ScrollerCanvas, ArrowAndTrackPressesStepAtOnceAndRepeatWhileHeldOver) {
    press(10, 100);  // before-arrow
    EXPECT_EQ(log, (Log{"line -1"}));
    drag(10, 100);  // held still, too soon
    now += 200000 - 2000;
    drag(10, 100);  // 0.2 s after the step
    EXPECT_EQ(log, (Log{"line -1", "line -1"}));
    now += 300000;
    drag(10, 50);  // off the scroller: paused
    EXPECT_EQ(log.size(), 2u);
    drag(100, 100);  // back, on the track: still line steps, the zone is the press's
    EXPECT_EQ(log, (Log{"line -1", "line -1", "line -1"}));
    release(100, 100);
    log.clear();
    now += 1'000'000;
    press(190, 100);
    release(190, 100);
    now += 1'000'000;
    press(100, 100);  // track after the thumb
    release(100, 100);
    now += 1'000'000;
    press(21, 100);  // the thumb's first pixels count as track
    release(21, 100);
    now += 1'000'000;
    press(40, 100);  // the thumb: no step
    release(40, 100);
    EXPECT_EQ(log, (Log{"line 1", "page 1", "page -1"}));
}

TEST_F(ScrollerCanvas, DraggingTheThumb) {
    canvas->MouseMove(40, 100);  // entering sets no cursor; moving over it does
    EXPECT_EQ(canvas->MouseCursor(), nullptr);
    canvas->MouseMove(41, 100);
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::openHand());
    canvas->MouseMove(100, 100);
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::pointingFinger());
    press(40, 100);
    EXPECT_TRUE(log.empty());
    drag(50, 100);  // 10 pixels: 62.5 world units at 0.16 pixels each
    EXPECT_EQ(canvas->MouseCursor(), plat::MouseCursor::draggingHand());
    drag(50, 100);  // no movement: nothing
    drag(199, 100); // beyond the end of the track: held at 120
    drag(250, 100); // further beyond: the unchanged start once more
    EXPECT_EQ(log, (Log{"thumb 62.5 o0", "thumb 750 o0", "thumb 750 o0"}));
    EXPECT_EQ(bar->helper->tStart, 120);
    drag(249, 100);  // back at once
    EXPECT_EQ(bar->helper->tStart, 119);
    EXPECT_TRUE(bar->waitForRedraw);
}

}  // namespace
