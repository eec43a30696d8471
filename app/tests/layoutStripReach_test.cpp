// The book layout's control strip in a real story window, at the common
// window sizes: every screen switch in reach (the hit picture answers it
// over its whole face, nothing of the window over it), and the strip's
// parts clear of one another.
#include <gtest/gtest.h>

#include <string>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/appLibrary.h"
#include "docframe/kivDocument.h"
#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace {

struct StripBox {
    double x, y, w, h;
    bool meets(const StripBox& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class StripReach : public programStory::Fixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        // The program's own pictures: the strip's switches and the help
        // character take their sizes from them.
        ASSERT_NO_FATAL_FAILURE(startProgram(GetParam(), true));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        for (int tick = 0; tick < 80 && !(layout->phase == 1 && layout->finishedLoading); ++tick) {
            canvas->drawRemote();
            layout->nextFrame(uiEvent::make(canvas.get()));
        }
        ASSERT_EQ(layout->phase, 1);
    }
    // A control's face in canvas pixels: buttons are placed by their centre,
    // radios and check boxes by the centre of their round or square skin.
    StripBox face(const uiButtonRef& b, bool byCentre = true) const {
        const double sx = layout->panCtx->sx, sy = layout->panCtx->sy;
        if (auto r = std::dynamic_pointer_cast<btnRadioCheck>(b))
            return {sx + r->loc->x - r->topX, sy + r->loc->y - r->height / 2.0, double(r->width), double(r->height)};
        if (byCentre) return {sx + b->loc->x - b->width / 2.0, sy + b->loc->y - b->height / 2.0, double(b->width), double(b->height)};
        return {sx + b->loc->x, sy + b->loc->y, double(b->width), double(b->height)};
    }
};

TEST_P(StripReach, EverySwitchAndControlIsInReachAtCommonWindowSizes) {
    const std::pair<int32_t, int32_t> sizes[] = {{1024, 700}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (const auto& [w, h] : sizes) {
        for (int32_t screen = 0; screen < 3; ++screen) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", screen " + std::to_string(screen));
            canvas->setSize(w, h);
            layout->workScreen = screen;
            canvas->drawRemote();
            ASSERT_EQ(layout->phase, 1);
            // The switches: to the settings or printing screen on the left,
            // to the pages or printing screen on the right. Each is its tab
            // (the picture, without its top 16 rows) with the skin over it;
            // the hit picture answers the switch over the whole tab.
            struct Switch {
                size_t side;  // 0 left, 1 right
                uiButtonRef button;
                bBitmapRef tab;
            };
            std::vector<Switch> switches;
            if (screen > 0) switches.push_back({0, layout->btnScreenPrev, layout->icoLayout[size_t(screen - 1)]});
            if (screen < 2) switches.push_back({1, layout->btnScreenNext, layout->icoLayout[size_t(screen + 1)]});
            for (const Switch& sw : switches) {
                const std::string what = sw.side == 0 ? "the left switch" : "the right switch";
                const btnSpriteRef& skin = layout->btnScreenNice[sw.side];
                ASSERT_TRUE(skin && skin->loc && sw.tab && sw.tab->pic) << what;
                const double tw = sw.tab->pic->Width(), th = sw.tab->pic->Height() - 16;
                const double x0 = sw.side == 1 ? skin->loc->x - 9 : skin->loc->x - tw + 9;
                const StripBox tab{x0, double(layout->yBot + 1), tw, th};
                EXPECT_GE(tab.x, 0) << what;
                EXPECT_LE(tab.x + tab.w, w) << what;
                // Its hit area is the oval around the tab: its middle, and
                // the ends of its two axes a few pixels in.
                const double in = 6, cx = tab.x + tab.w / 2, cy = tab.y + tab.h / 2;
                const std::pair<double, double> points[] = {
                    {cx, cy}, {tab.x + in, cy}, {tab.x + tab.w - in, cy}, {cx, tab.y + in}, {cx, tab.y + tab.h - in}};
                for (const auto& [x, y] : points) {
                    const uiSpriteRef hit = canvas->locateInFinder(int32_t(x), int32_t(y));
                    EXPECT_TRUE(hit == skin || hit == sw.button) << what << " at " << x << ", " << y;
                }
            }
            // Every control of the screen answers at its own face: nothing
            // of the strip or the window lies over it.
            std::vector<uiButtonRef> controls{layout->s1_goPrev, layout->s1_goNext};
            if (screen == 0)
                controls.insert(controls.end(), {layout->s0_psetup, layout->s0_pgSheet[0], layout->s0_pgSheet[1],
                                                 layout->s0_rectoverso[0], layout->s0_rectoverso[1]});
            if (screen == 2)
                controls.insert(controls.end(), {layout->s2_withCover, layout->s2_withBack, layout->s2_print,
                                                 layout->s2_whichSheets[0], layout->s2_whichSheets[1],
                                                 layout->s2_whichSheets[2]});
            if (screen == 1)
                controls.insert(controls.end(), {layout->s1_pageStyle->topOrBot == 0 ? layout->s1_txtTop : layout->s1_txtBot});
            std::vector<StripBox> faces;
            if (screen == 1) faces.push_back(face(layout->s1_pageStyle, false));
            for (size_t i = 0; i < controls.size(); ++i) {
                const uiButtonRef& c = controls[i];
                const StripBox b = face(c);
                EXPECT_GT(b.y, layout->yBot) << "control " << i << " above the strip";
                // A chosen radio, or an inactive control, takes no press: no hit colour.
                auto radio = std::dynamic_pointer_cast<btnRadioCheck>(c);
                if (!(radio && radio->isRadio && radio->state == 1) && !c->inactif) {
                    EXPECT_EQ(canvas->locateInFinder(int32_t(b.x + b.w / 2), int32_t(b.y + b.h / 2)), c) << "control " << i;
                }
                faces.push_back(b);
            }
            // The book's summary line stands clear of the screen's picture
            // and of every control.
            const auto& s = layout->summaryBox;
            const StripBox summary{double(s[0]), double(s[1]), double(s[2]), double(s[3])};
            const auto& p = layout->hereBox;
            EXPECT_FALSE(summary.meets(StripBox{double(p[0]), double(p[1]), double(p[2]), double(p[3])}));
            for (const StripBox& f : faces) EXPECT_FALSE(summary.meets(f)) << f.x << ", " << f.y;
            EXPECT_GE(summary.x, 0);
            EXPECT_LE(summary.y + summary.h, h - globDrel::botPanelHeight - 16) << "under the scroll bar";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StripReach, ::testing::Values(0, 1));

}  // namespace
