// The story window's two scroll bars in a real story window with the
// program's pictures, at the common window sizes: the hit picture answers
// each bar at the centre of its arrows and at the first and last pixels of
// its track, nothing of the panels over them, and a click on the left arrow
// stays with the bar (it opens no zone).
#include <gtest/gtest.h>

#include <string>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/kivDocument.h"
#include "platform/core/Numbers.h"
#include "testkit/TestSupport.h"
#include "product/globDrelTexts.h"

namespace {

class ScrollBarsReach : public programStory::Fixture<> {
protected:
    void SetUp() override {
        // The program's own pictures: the zone buttons and the help
        // character take their sizes from them.
        ASSERT_NO_FATAL_FAILURE(startProgram(1, true));
        ASSERT_NO_FATAL_FAILURE(newStory());
    }
};

TEST_F(ScrollBarsReach, EveryArrowAndTheTrackAnswerTheirOwnClicks) {
    const std::pair<int32_t, int32_t> sizes[] = {{1024, 700}, {1280, 800}, {1920, 1080}};
    for (const auto& [w, h] : sizes) {
        // The window grown to that size, as when it is shown maximised.
        story->theWindow()->resize(w, h);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == w; }, 5000)) << canvas->Width();
        plat::testing::runEventLoopFor(50);
        ASSERT_EQ(canvas->Height(), h);
        canvas->drawRemote();
        for (int32_t o = 0; o < 2; ++o) {
            const btnScrollerRef bar = story->viewScroller[size_t(o)];
            ASSERT_TRUE(bar);
            const int32_t start = plat::toInt32(bar->loc->coord(o)), length = plat::toInt32(bar->wh->coord(o));
            const int32_t m0 = plat::toInt32(bar->margeArrows[0]->coord(o));
            const int32_t m1 = plat::toInt32(bar->margeArrows[1]->coord(o));
            const int32_t across = plat::toInt32(bar->loc->coord(1 - o) + bar->wh->coord(1 - o) / 2);
            // Along the bar: each arrow's centre (a square at the inner end
            // of its zone), the track's first and last pixels.
            const int32_t thickness = plat::toInt32(bar->wh->coord(1 - o));
            const std::pair<const char*, int32_t> points[] = {
                {"the arrow toward the start", start + m0 - thickness / 2},
                {"the track's first pixels", start + m0 + 1},
                {"the track's last pixels", start + length - m1 - 2},
                {"the arrow toward the end", start + length - m1 + thickness / 2},
            };
            for (const auto& [what, along] : points) {
                SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + (o ? ", vertical bar, " : ", horizontal bar, ") +
                             what);
                const int32_t x = o ? across : along, y = o ? along : across;
                EXPECT_TRUE(canvas->locateInFinder(x, y) == bar) << "at " << x << "," << y;
            }
        }
        // A click on the horizontal bar's left arrow stays with the bar.
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", a click on the left arrow");
        const btnScrollerRef bar = story->viewScroller[0];
        const int32_t x = plat::toInt32(bar->margeArrows[0]->x) - 8, y = plat::toInt32(bar->loc->y) + 8;
        kivViewRef before = story->view();
        canvas->MouseDown(x, y);
        canvas->MouseUp(x, y);
        EXPECT_TRUE(story->view() == before) << "the click opened " << story->view()->codeOfView;
    }
}

}  // namespace
