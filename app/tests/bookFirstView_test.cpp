// The book's first view in a real story window at the common window sizes,
// on entering the book and after a page setup: page 1 stands whole between
// the top panel and the strip (at a smaller zoom step where the usual one
// would put its foot under the strip), and from that first
// position the scroll bar's arrows undo each other (three steps right, three
// left: back where it was) with the thumb where the view stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "docframe/globDrelView.h"
#include "docframe/kivDocument.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "testkit/TestSupport.h"
#include "text/tests/LineExtent.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "panels/btnZoomscale.h"

namespace {

const char* const kA4 = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=1200";
const char* const kLetterLandscape = "jux-print 1;paper=Letter;orientation=landscape;margins=36,36,36,36;resolution=1200";

class BookFirstView : public programStory::Fixture<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(1, true)); }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // The pipeline run to rest and the selected page brought into sight, as
    // the canvas's ticks do.
    void settle() {
        for (int tick = 0; tick < 120 && !(layout->phase == 1 && layout->finishedLoading && !layout->justSelectedByTool);
             ++tick) {
            canvas->drawRemote();
            layout->nextFrame(event());
        }
        canvas->drawRemote();
        ASSERT_EQ(layout->phase, 1);
    }
    // A click at the centre of the horizontal bar's arrow toward the start
    // (-1) or the end (+1), then the window drawn again.
    void clickArrow(int32_t way) {
        const btnScrollerRef bar = story->viewScroller[0];
        const int32_t start = plat::toInt32(bar->loc->x), length = plat::toInt32(bar->wh->x);
        const int32_t thickness = plat::toInt32(bar->wh->y);
        const int32_t m0 = plat::toInt32(bar->margeArrows[0]->x), m1 = plat::toInt32(bar->margeArrows[1]->x);
        const int32_t x = way < 0 ? start + m0 - thickness / 2 : start + length - m1 + thickness / 2;
        const int32_t y = plat::toInt32(bar->loc->y + thickness / 2);
        ASSERT_TRUE(canvas->locateInFinder(x, y) == bar) << "no arrow at " << x << "," << y;
        canvas->MouseDown(x, y);
        canvas->MouseUp(x, y);
        canvas->drawRemote();
    }
    // Where page 1 stands in the window, in pixels: top and bottom.
    std::pair<double, double> pageOne() {
        const bRectRef r = layout->pages(0)->getBounds();
        const double z = layout->ctx->z;
        return {r->y() * z + layout->ctx->sy, (r->y() + r->h()) * z + layout->ctx->sy};
    }
    // Page 1 whole between the top panel and the strip, at the usual zoom
    // step where it fits there, else at the largest smaller step that holds
    // it; the zoom control's mark under the step shown.
    void checkFirstView(int32_t h) {
        const double bandTop = globDrel::topPanelHeight, bandBottom = h - globDrel::botPanelHeight - layout->hBot;
        EXPECT_EQ(layout->yBot, bandBottom);
        const bRectRef r = layout->pages(0)->getBounds();
        int32_t fits = 0;
        for (int32_t step = 2; step > 0 && fits == 0; --step)
            if (r->h() * layout->zoomScale[size_t(step)] <= bandBottom - bandTop) fits = step;
        EXPECT_EQ(layout->ctx->z, layout->zoomScale[size_t(fits)]) << "the page fits at step " << fits;
        const auto [top, bottom] = pageOne();
        EXPECT_GE(top, bandTop) << "page 1 under the top panel";
        EXPECT_LE(bottom, bandBottom) << "page 1's foot and number under the strip";
        canvas->drawRemote();
        const auto zoom = zoomButton();
        ASSERT_TRUE(zoom);
        EXPECT_EQ(zoom->rendu, layout->zoomDirectGet()) << "the zoom mark under another step";
    }
    btnZoomscaleRef zoomButton() {
        for (const auto& s : story->funkyGroup->spList)
            if (auto b = std::dynamic_pointer_cast<btnZoomscale>(s)) return b;
        return nullptr;
    }
    void checkArrows() {
        const btnScrollerRef bar = story->viewScroller[0];
        const int32_t first = layout->ctx->sx, firstThumb = bar->helper->tStart;
        const double z = layout->ctx->z;
        std::vector<int32_t> seen{first};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NO_FATAL_FAILURE(clickArrow(+1));
            seen.push_back(layout->ctx->sx);
            // The thumb moved as far along its track as the view did.
            const double moved = (first - layout->ctx->sx) / z * bar->helper->factor;
            EXPECT_NEAR(bar->helper->tStart - firstThumb, moved, 1.0) << "after " << i + 1 << " steps right";
        }
        EXPECT_LT(seen.back(), first) << "the right arrow moved nothing";
        for (int i = 0; i < 3; ++i) {
            ASSERT_NO_FATAL_FAILURE(clickArrow(-1));
            EXPECT_EQ(layout->ctx->sx, seen[size_t(2 - i)]) << "after " << i + 1 << " steps left";
        }
        EXPECT_EQ(layout->ctx->sx, first);
        EXPECT_EQ(bar->helper->tStart, firstThumb);
    }
};

TEST_F(BookFirstView, PageOneInSightAndTheArrowsUndoEachOther) {
    // The canvas of a story window maximised on a screen of 1024 x 700,
    // 1280 x 800 and 1920 x 1080 under a window manager: its title bar and
    // the menu bar (19 pixels each) taken off the height.
    const std::pair<int32_t, int32_t> sizes[] = {{1024, 662}, {1280, 762}, {1920, 1042}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE("a canvas of " + std::to_string(w) + " x " + std::to_string(h));
        ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
        canvas = story->theCanvas();
        story->theWindow()->resize(w, h);
        ASSERT_TRUE(plat::testing::runEventLoopUntil([&] { return canvas->Width() == w; }, 5000)) << canvas->Width();
        plat::testing::runEventLoopFor(50);
        ASSERT_EQ(canvas->Height(), h);
        // The demo's book keeps its page setup: entering lays it out at once.
        ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_TRUE(layout->printerSettings);
        {
            SCOPED_TRACE("on entering the book");
            checkFirstView(h);
            checkArrows();
        }
        // Other page setups: the book laid out again on its paper. One A4
        // page a sheet is taller than the band at 1024 x 700 at the usual step.
        struct Setup {
            const char* what;
            const char* setup;
            int32_t perSheet;
        };
        for (const Setup& c : {Setup{"Letter landscape, two pages a sheet", kLetterLandscape, 2},
                               Setup{"A4 portrait, one page a sheet", kA4, 1}}) {
            SCOPED_TRACE(c.what);
            if (layout->infoLayout->pagesBySheet != c.perSheet) {
                layout->action(event(), layout->s0_pgSheet[size_t(c.perSheet - 1)], plat::Variant());
                ASSERT_NO_FATAL_FAILURE(settle());
            }
            plat::testing::answerNextPageSetups({{true, c.setup, 0}});
            layout->action(event(), layout->s0_psetup, plat::Variant());
            ASSERT_NO_FATAL_FAILURE(settle());
            ASSERT_EQ(layout->infoLayout->pagesBySheet, c.perSheet);
            checkFirstView(h);
            checkArrows();
        }
        programStory::closeUnsaved(story);
        layout = nullptr;
    }
}

// The hint the book shows until it has a page setup lies inside the area
// its page setup dialog is asked to leave readable.
TEST_F(BookFirstView, ThePageSetupDialogIsToldWhereTheHintIs) {
    // A new story: entering its book asks for the page setup.
    ASSERT_NO_FATAL_FAILURE(newStory());
    canvas->setSize(1280, 800);
    plat::testing::answerNextPageSetups({{false, ""}});  // cancelled: the hint stays
    ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_FALSE(layout->printerSettings);
    const plat::ContentArea area = layout->pageSetupKeepClear(event());
    ASSERT_GT(area.width, 0);
    ASSERT_GT(area.height, 0);
    // The hint's ink: its brown, in the view's band (the panels, the strip
    // and the help character are not the view's).
    canvas->drawRemote();
    plat::GraphicsRef g = canvas->bufferView->Graphics();
    int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    for (int32_t y = globDrel::topPanelHeight; y < layout->yBot; ++y)
        for (int32_t x = 0; x < canvas->Width() - 200; ++x) {
            const plat::Color c = g->Pixel(x, y);
            if (std::abs(c.r - 153) < 40 && std::abs(c.g - 51) < 40 && c.b < 60 && c.r > c.g + 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, 0) << "no hint drawn";
    EXPECT_GE(left, area.x);
    EXPECT_GE(top, area.y);
    EXPECT_LT(right, area.x + area.width);
    EXPECT_LT(bottom, area.y + area.height);
    // Asked again once it has a setup, it keeps nothing clear: no hint is drawn then.
    plat::testing::answerNextPageSetups({{true, kA4, 0}});
    layout->printSetup(event());
    EXPECT_EQ(layout->pageSetupKeepClear(event()).width, 0);
}

// A word longer than a book page's line, typed in the manuscript without a
// space, is cut so that every piece ends inside the page's text frame.
TEST_F(BookFirstView, ALongWordEndsEveryPieceInsideThePage) {
    ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
    canvas = story->theCanvas();
    canvas->setSize(1280, 800);
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    ASSERT_TRUE(manuscript && manuscript->thePage);
    const textPresenterRef text = manuscript->thePage->story();
    text->paste(1, text->length(), "Le " + std::string(10000, 'm') + " fin.", manuscript->thePage->styles[0]);
    text->touchRESETALL();
    manuscript->thePage->myEditor->recalcIntern();
    plat::testing::answerNextPageSetups({{true, kA4, 0}});
    ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_TRUE(layout->textFormated);
    EXPECT_NEAR(layout->textFormated->width, layout->infoLayout->pageWidth, 0.001);
    EXPECT_GT(layout->pagesCount(), 0);
    EXPECT_LE(texttest::lineOverflow(layout->textFormated), 0.01);
}

}  // namespace
