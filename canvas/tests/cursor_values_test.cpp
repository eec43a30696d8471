// The program's cursor values and the wait cursor's frames, stepped by the
// clock at 250 microseconds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas/theCursorUTILS.h"
#include "platform/gfx/Picture.h"

namespace {

// Puts four distinct cursors in the static frame slots and a clock owned by the test behind them,
// so that a frame can be told by its pointer.
class WaitCursor : public ::testing::Test {
protected:
    void SetUp() override {
        theCursorUTILS::chronoDelay = 0;
        theCursorUTILS::waitCycle = 0;
        theCursorUTILS::chronoClock = [this] { return now; };
        frames = {&theCursorUTILS::cursChrono1, &theCursorUTILS::cursChrono2, &theCursorUTILS::cursChrono3,
                  &theCursorUTILS::cursChrono4};
        for (auto* f : frames) *f = std::make_shared<plat::MouseCursor>(plat::Picture::NewPicture(4, 4, 32), 0, 0);
    }
    // The clock's lambda holds this fixture, so it must not outlive it.
    void TearDown() override {
        theCursorUTILS::clearAll();
        theCursorUTILS::chronoClock = nullptr;
        theCursorUTILS::chronoDelay = 0;
        theCursorUTILS::waitCycle = 0;
    }
    // Answers the frame as 1 to 4, or 0 for a cursor that is none of them. Asking can itself step
    // the cycle, so ask once for each check.
    int frameNow() {
        plat::MouseCursorRef c = theCursorUTILS::cursChrono();
        for (size_t i = 0; i < frames.size(); ++i)
            if (c == *frames[i]) return int(i) + 1;
        return 0;
    }
    // Already past the stored time of 0, which is why the first call steps to frame 1.
    double now = 1000;
    std::vector<plat::MouseCursorRef*> frames;
};

TEST_F(WaitCursor, FramesRunOneToFourAndBackStepByStepOfTheClock) {
    // Calls 300 microseconds apart step each time; the first call gives frame 1.
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(frameNow());
        now += 300;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2}));
}

TEST_F(WaitCursor, CallsWithin250MicrosecondsKeepTheirFrame) {
    struct Step {
        double advance;
        int frame;
    };
    // The frame steps once the clock is past the stored time (last step + 250).
    for (const Step& s : {Step{0, 1}, Step{100, 1}, Step{150, 1}, Step{1, 2}, Step{250, 2}, Step{1, 3}}) {
        // Frame 1 at 1000 stores 1250. The calls at 1100 and 1250 keep it; 1251 gives frame 2 and
        // stores 1501, so 1501 still keeps it and 1502 gives frame 3.
        now += s.advance;
        EXPECT_EQ(frameNow(), s.frame) << "at " << now;
    }
    // The cycle goes on where the last long operation left it.
    EXPECT_EQ(theCursorUTILS::waitCycle, 3);
}

// The ids 168 to 204 are 37 numbers, and the five unused ones leave 32. Collecting names and ids
// in sets makes a duplicate show as a smaller size.
TEST(CursorValues, ThirtyTwoNamedValuesEachFoundByItsName) {
    const auto& slots = theCursorUTILS::cursorSlots();
    std::set<std::string> names;
    std::set<int32_t> ids;
    for (const auto& s : slots) {
        names.insert(s.name);
        ids.insert(s.id);
        EXPECT_TRUE(s.id >= 168 && s.id <= 204) << s.name;
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(ids.size(), 32u);
    for (int32_t unused : {178, 179, 185, 191, 196}) EXPECT_FALSE(ids.count(unused)) << unused;
    EXPECT_EQ(std::string(slots.back().name), "cursFleche");
    EXPECT_EQ(slots.back().id, 177);

    auto finger = std::make_shared<plat::MouseCursor>(plat::MouseCursor::Shape::PointingHand);
    theCursorUTILS::cursDoigt = finger;
    // The slot is cursDoigt, so the lookup ignores case. An unknown name gives null.
    EXPECT_EQ(theCursorUTILS::cursorNamed("cursdoigt"), finger);
    EXPECT_EQ(theCursorUTILS::cursorNamed("cursNothing"), nullptr);
    theCursorUTILS::clearAll();
    EXPECT_EQ(theCursorUTILS::cursDoigt, nullptr);
}

}  // namespace
