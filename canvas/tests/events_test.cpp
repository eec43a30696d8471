// Events: click counting, positions, targets, copies and world conversion.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Clock.h"
#include "platform/gui/Keyboard.h"

namespace {

// Drives events by hand and checks what each snap leaves in them: click count, position, targets,
// input state and canvas. The fixture replaces the shared uiEvent::clock with one that reads its
// own now, so time moves only when a test moves it. Most click tests go through pressAt, which
// snaps the same press event again and again, so each count depends on the press before it. The
// other tests make their own events and also cover copying, world conversion and an event that
// outlives its canvas.
class Events : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = openCanvas();
        press = uiEvent::make(canvas.get(), "CLIC");
        press->isMultipleClickAware = true;
        uiEvent::clock = [this] { return now; };
    }
    // The clock set in SetUp captures this fixture, so it must be replaced before the fixture
    // goes. Tests that install an input state leave it installed, and it is removed here.
    void TearDown() override {
        uiEvent::clock = [] { return plat::Microseconds(); };
        plat::setInputStateForTesting(nullptr);
    }
    // A press after that many microseconds at that place; its click count.
    int pressAt(double after, int x, int y) {
        // The clock moves before the snap, so the delay counts from the previous press to this
        // one.
        now += after;
        press->snap(canvas.get(), x, y);
        return press->multipleClick;
    }

    uiCanvasRef canvas;
    uiEventRef press;
    double now = 1e9;
};

TEST_F(Events, ClickCountWrapsAfterATripleClick) {
    std::vector<int> counts;
    // The count starts at zero: 0 is a single, 1 a double, 2 a triple click, and the fourth quick
    // press starts again at 0.
    for (int i = 0; i < 5; ++i) counts.push_back(pressAt(100000, 50, 50));
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Events, DoubleClickLimits) {
    struct Case {
        double delay;
        int dx, dy;
        int expected;
    };
    // Both limits are inclusive: 525000 microseconds and 3 pixels still make a double click. Each
    // axis is judged alone, so (-3, 3) passes although it is about 4.2 pixels away.
    const Case cases[] = {
        {525000, 0, 0, 1}, {525001, 0, 0, 0}, {1000, 3, 0, 1}, {1000, 4, 0, 0},
        {1000, 0, 4, 0},   {1000, -3, 3, 1},  {1000, 0, -4, 0},
    };
    for (const Case& c : cases) {
        // Ten seconds is far past the limit, so this press is single whatever the previous case
        // left.
        pressAt(10'000'000, 50, 50);
        EXPECT_EQ(pressAt(c.delay, 50 + c.dx, 50 + c.dy), c.expected)
            << "delay " << c.delay << " dx " << c.dx << " dy " << c.dy;
    }
}

TEST_F(Events, ChronoZeroMakesTheNextPressSingle) {
    pressAt(1000, 10, 10);
    // With now near 1e9, a chrono of 0 puts the previous press far outside the double click limit.
    press->chrono = 0;
    EXPECT_EQ(pressAt(1000, 10, 10), 0);
}

TEST_F(Events, EventsThatDoNotCountClicksStaySingle) {
    // isMultipleClickAware is not set here, so two snaps at one place and one time still count as
    // single.
    auto over = uiEvent::make(canvas.get(), "OVER");
    over->snap(canvas.get(), 5, 5);
    over->snap(canvas.get(), 5, 5);
    EXPECT_EQ(over->multipleClick, 0);
}

TEST_F(Events, DragFurtherThanTheMarginCancelsTheMultipleClick) {
    pressAt(10'000'000, 50, 50);
    ASSERT_EQ(pressAt(1000, 50, 50), 1);
    auto move = uiEvent::make(canvas.get(), "OVER");
    move->snap(canvas.get(), 53, 50);
    press->possibleMultiple(move);
    EXPECT_EQ(press->multipleClick, 1);
    // Three pixels kept the double click, four cancel it. Moving back to the start afterwards does
    // not bring it back.
    move->snap(canvas.get(), 50, 54);
    press->possibleMultiple(move);
    EXPECT_EQ(press->multipleClick, 0);
    move->snap(canvas.get(), 50, 50);
    press->possibleMultiple(move);
    EXPECT_EQ(press->multipleClick, 0);
}

TEST_F(Events, StillOnlyAtTheSamePosition) {
    auto e = uiEvent::make(canvas.get());
    e->snap(canvas.get(), 7, 8);
    e->snap(canvas.get(), 7, 8);
    EXPECT_TRUE(e->still);
    // Each snap is compared with the one just before it; first only y changes, then only x.
    e->snap(canvas.get(), 7, 9);
    EXPECT_FALSE(e->still);
    e->snap(canvas.get(), 8, 9);
    EXPECT_FALSE(e->still);
}

TEST_F(Events, SnapLeavesNoTargetAndReadsTheState) {
    auto s = std::make_shared<uiSprite>();
    auto e = uiEvent::make(canvas.get());
    // Gives the event targets first, so that the snap has something to clear.
    e->snapTargets(s, s);
    plat::InputState st;
    st.shift = st.space = st.mouseDown = st.contextual = true;
    plat::setInputStateForTesting(&st);
    e->snap(canvas.get(), 12, 34);
    EXPECT_EQ(e->sp, nullptr);
    EXPECT_EQ(e->target, nullptr);
    EXPECT_TRUE(e->isBAD);
    EXPECT_EQ(e->mousex, 12);
    EXPECT_EQ(e->mousey, 34);
    EXPECT_TRUE(e->shiftDown && e->spacebarDown && e->mousedown && e->rightMouse);
    EXPECT_FALSE(e->commandDown || e->optionDown || e->controlDown);
    EXPECT_EQ(e->stage, canvas.get());
}

TEST_F(Events, SnapTargets) {
    auto sprite = std::make_shared<uiSprite>();
    auto tool = std::make_shared<uiSprite>();
    auto e = uiEvent::make(canvas.get());
    e->snapTargets(nullptr, nullptr);
    EXPECT_TRUE(e->isBAD);
    e->snapTargets(sprite, nullptr);
    EXPECT_EQ(e->target, sprite);
    EXPECT_FALSE(e->isBAD);
    // A tool takes over as target, while sp still names the sprite under it.
    e->snapTargets(sprite, tool);
    EXPECT_EQ(e->target, tool);
    EXPECT_EQ(e->sp, sprite);
}

// The event was made without a canvas, and passing one to snap does not attach it. The position
// still at 0 shows that the exception comes before anything is written.
TEST_F(Events, SnapWithoutACanvasRaisesAndChangesNothing) {
    auto e = uiEvent::make(nullptr);
    EXPECT_THROW(e->snap(canvas.get(), 5, 5), plat::NilObjectException);
    EXPECT_EQ(e->privMx, 0);
    EXPECT_EQ(e->stage, nullptr);
}

TEST_F(Events, BecomesLeavesClickCountMouseDownAndKind) {
    auto a = uiEvent::make(canvas.get(), "OVER");
    plat::InputState st;
    st.shift = true;
    plat::setInputStateForTesting(&st);
    a->snap(canvas.get(), 30, 40);
    a->snapTargets(std::make_shared<uiSprite>(), nullptr);
    // Two quick presses give a count of 1 and a later chrono than that of a, so the checks can
    // tell kept values from copied ones.
    pressAt(1000, 1, 1);
    pressAt(1000, 1, 1);
    press->mousedown = true;
    press->becomes(a);
    EXPECT_EQ(press->multipleClick, 1);
    EXPECT_TRUE(press->mousedown);
    EXPECT_EQ(press->kind, "CLIC");
    EXPECT_TRUE(press->isMultipleClickAware);
    EXPECT_EQ(press->sp, a->sp);
    EXPECT_EQ(press->privMx, 30);
    EXPECT_TRUE(press->shiftDown);
    EXPECT_EQ(press->chrono, a->chrono);
    EXPECT_THROW(press->becomes(nullptr), plat::NilObjectException);
}

TEST_F(Events, MouseToWorldConvertsInPlace) {
    auto e = uiEvent::make(canvas.get());
    e->snap(canvas.get(), 30, 40);
    auto t = bGContext::make();
    t->sx = 10;
    t->sy = 20;
    t->z = 2;
    // World is pixel minus offset, divided by zoom: (30 - 10) / 2 = 10 and (40 - 20) / 2 = 10. The
    // pixel position stays in privMx and privMy, and a null context changes nothing.
    mathAndGraphics::mouse2world(e, t);
    EXPECT_DOUBLE_EQ(e->mousex, 10);
    EXPECT_DOUBLE_EQ(e->mousey, 10);
    EXPECT_EQ(e->privMx, 30);
    EXPECT_EQ(e->privMy, 40);
    mathAndGraphics::mouse2world(e, nullptr);
    EXPECT_DOUBLE_EQ(e->mousex, 10);
    EXPECT_THROW(mathAndGraphics::mouse2world(nullptr, t), plat::NilObjectException);
}

TEST_F(Events, EventsOutlivingTheirCanvasLoseIt) {
    // The event is held past its canvas. Its stage must become null, so that a redraw request
    // raises instead of reaching a destroyed canvas.
    uiEventRef kept = canvas->eventDraw;
    canvas.reset();
    EXPECT_EQ(kept->stage, nullptr);
    EXPECT_THROW(std::make_shared<uiSprite>()->mustRedraw(kept, 1), plat::NilObjectException);
}

}  // namespace
