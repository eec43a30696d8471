// The roll-over tip: its times on the test clock, its hiding, and where it
// is placed on the canvas.
#include "buttonsFixture.h"

#include "buttons/btnTool.h"
#include "buttons/rollOverDisplay.h"

namespace {
using namespace buttonsTest;

class RollOver : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        lib.add("btn tool 0", 36, 36);
        lib.add("ico X", 20, 20);
        metrics = textUtils::getTextMetrics("", "Verdana", 16, true, false);
        display = rollOverDisplay::make(metrics, 1, 0, 0, 0);
        ev = event();
    }
    void tickAt(double t) {
        now = t;
        canvas->theRollOver ? canvas->theRollOver->nextFrame(ev) : void();
    }
    textMetricsRef metrics;
    rollOverDisplayRef display;
    uiEventRef ev;
};

TEST_F(RollOver, WaitsGrowWithTheHoverCountThenTheTipShowsFourSeconds) {
    const double before[] = {100000, 500000, 500000, 500000, 1500000, 1500000};
    int32_t count = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const double t0 = now;
        count = display->enterSprite(ev, "Cut", 200, 0, count);
        EXPECT_EQ(count, i + 1);
        EXPECT_EQ(display->mode, 3);  // drawn from the next redraw on
        EXPECT_EQ(canvas->theRollOver, display);
        tickAt(t0 + before[i] - 1000);
        EXPECT_EQ(display->mode, 3);
        tickAt(t0 + before[i] + 1000);
        EXPECT_EQ(display->mode, 2);
        tickAt(t0 + before[i] + 1000 + 4000000 - 2000);
        EXPECT_EQ(display->mode, 2);
        tickAt(t0 + before[i] + 1000 + 4000000 + 2000);
        EXPECT_EQ(display->mode, 0);  // gone although the mouse stays
        now += 10'000'000;
    }
}

TEST_F(RollOver, LeavingKeepsTheTipOneSecondAndANewEntryShowsAtOnce) {
    display->enterSprite(ev, "Cut", 200, 0, 0);
    tickAt(now + 200000);
    ASSERT_EQ(display->mode, 2);
    display->leaveSprite(ev, false);
    EXPECT_EQ(display->mode, 1);
    const double left = now;
    tickAt(left + 999000);
    EXPECT_EQ(display->mode, 1);
    // Entering another button of the same display: its text for 4 s at once.
    display->enterSprite(ev, "Copy", 260, 0, 0);
    EXPECT_EQ(display->mode, 2);
    EXPECT_EQ(metrics->tData, "Copy");
    display->leaveSprite(ev, false);
    tickAt(now + 1001000);
    EXPECT_EQ(display->mode, 0);
    // A second leave in mode 1 hides at once.
    display->enterSprite(ev, "Cut", 200, 0, 0);
    display->leaveSprite(ev, false);
    display->leaveSprite(ev, false);
    EXPECT_EQ(display->mode, 0);
    EXPECT_EQ(canvas->theRollOver, nullptr);
}

TEST_F(RollOver, APressOrAButtonWithoutDisplayHidesTheTipAtOnce) {
    auto a = btnTool::make(nullptr, "tool", "ico X", false, true);
    a->rollover = display;
    a->rollOverText = "Cut";
    a->moveTo(100, 100);
    auto b = btnTool::make(nullptr, "tool", "ico X", false, true);
    b->moveTo(200, 100);
    show({a, b});
    a->mouseEnter(ev);
    EXPECT_EQ(a->rollOverTimes, 1);
    EXPECT_EQ(display->there->xi(), 100);  // the icon's x of the last draw
    a->mouseDown(ev);
    EXPECT_EQ(display->mode, 0);
    EXPECT_EQ(canvas->theRollOver, nullptr);
    a->mouseUp(ev, ev);
    a->mouseEnter(ev);
    ASSERT_EQ(display->mode, 3);
    b->mouseEnter(ev);
    EXPECT_EQ(display->mode, 0);
    EXPECT_EQ(canvas->theRollOver, nullptr);
    // An inactive button still shows its tip, and a press on it still hides it.
    a->inactif = true;
    a->mouseEnter(ev);
    EXPECT_EQ(display->mode, 3);
    EXPECT_FALSE(a->mouseDown(ev));
    EXPECT_EQ(display->mode, 0);
}

TEST_F(RollOver, PlacementKeepsToTheZone) {
    globDrel::topPanelHeight = 32;
    globDrel::botPanelHeight = 52;
    const int32_t w = [&] {
        display->enterSprite(ev, "Delete the selection", 400, 0, 0);
        return metrics->width;
    }();
    const int32_t a = metrics->ascent, d = metrics->height - metrics->ascent;
    ASSERT_GT(w, 40);
    struct Case {
        int place, align, cx, cy, x;
        int expectX, expectY;
    } cases[] = {
        {1, 0, 0, 0, 400, 400 - w / 2, 32 + a},          // top panel: centred, text top on its edge
        {1, 0, 0, 0, 790, kW - 16 - w, 32 + a},          // ends 16 px from the right edge
        {1, 0, 0, 0, 3, 4, 32 + a},                      // starts 4 px from the left edge
        {2, 1, -24, 2, 300, 276, kH - 52 - 10 - d},      // zone bar: 24 left, text bottom 10 above
        {2, 2, 0, 0, 300, 300 - w, kH - 52 - 12 - d},
    };
    for (const auto& c : cases) {
        auto r = rollOverDisplay::make(metrics, c.place, c.align, c.cx, c.cy);
        r->enterSprite(ev, "Delete the selection", c.x, 0, 0);
        EXPECT_EQ(r->loc->xi(), c.expectX) << c.x;
        EXPECT_EQ(r->loc->yi(), c.expectY) << c.x;
    }
    // Without a document view the placement is at the anchor.
    canvas->theDocument = uiLayer::make();
    auto r = rollOverDisplay::make(metrics, 2, 0, 0, 5);
    r->enterSprite(ev, "Delete the selection", 400, 100, 0);
    EXPECT_EQ(r->loc->yi(), 100 + 5 - d);
    // Out-of-range place and align and counts are clamped.
    auto clamped = rollOverDisplay::make(metrics, 7, -1, 0, 0);
    EXPECT_EQ(clamped->place, 2);
    EXPECT_EQ(clamped->align, 0);
    EXPECT_EQ(clamped->enterSprite(ev, "x", 10, 0, 40), 41);
    EXPECT_EQ(clamped->firstTime, 4);
}

TEST_F(RollOver, DrawsThreeCopiesOnlyWhileUp) {
    freshSurfaces();
    display->draw(ev, viewG, nullptr);
    EXPECT_EQ(vpix(400, 10), kWhite);
    display->enterSprite(ev, "WWWW", 400, 0, 0);
    int dark = 0;
    for (int x = 380; x < 440; ++x)
        for (int y = 0; y < 30; ++y)
            if (vpix(x, y).r < 100) ++dark;
    EXPECT_EQ(dark, 0);
    display->draw(ev, viewG, nullptr);
    for (int x = 360; x < 460; ++x)
        for (int y = 0; y < 40; ++y)
            if (vpix(x, y).r < 100) ++dark;
    EXPECT_GT(dark, 20);
}

}  // namespace
