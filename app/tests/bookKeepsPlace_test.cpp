// The book of a story of forty pages and more, in a real story window, at
// the zoom step the writer chose with the zoom control: a page number typed
// in the strip, a new page style, its undo, the two-sided switch and its
// undo, and a page setup each lay the book out again at that same step,
// with the selected page in sight and its number in the strip's field; a
// switch to the print settings screen and back, by its button or its key,
// keeps that page selected and in sight.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramStory.h"
#include "canvas/uiCanvas.h"
#include "platform/gfx/Picture.h"
#include "docframe/kivDocument.h"
#include "editing/undos.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelPage.h"
#include "testkit/TestSupport.h"
#include "product/globDrelLook.h"

namespace {

const char* const kA4Print = "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=1200";

class BookKeepsPlace : public programStory::Fixture<> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram(1, true)); }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // The pipeline run to rest and the selected page brought into sight by
    // the canvas's own ticks, which draw only what was asked for.
    void settle() {
        for (int tick = 0; tick < 400 && !(layout->phase == 1 && layout->finishedLoading && !layout->justSelectedByTool &&
                                           !layout->selectedPageSightPending);
             ++tick)
            canvas->nextFrame();
        canvas->nextFrame();
        ASSERT_EQ(layout->phase, 1);
    }
    // What the window shows is the view as it is: the ticks drew the last
    // scroll, so a full redraw now changes no pixel.
    void expectShownAsItIs() {
        const std::vector<uint8_t> shown = canvas->bufferView->encodePNG();
        canvas->drawRemote();
        EXPECT_TRUE(shown == canvas->bufferView->encodePNG()) << "the window shows an older scroll than the view's";
    }
    // The writer's step kept, page `index` selected, its number in the
    // field, and the page in sight: across whole, its top between the top
    // panel and the strip.
    void expectKept(int32_t step, int32_t index) {
        EXPECT_EQ(layout->ctx->z, layout->zoomScale[size_t(step)]) << "the zoom step changed";
        EXPECT_EQ(layout->zoomDirectGet(), step);
        ASSERT_EQ(layout->workPage(), index);
        EXPECT_EQ(layout->s1_noPage->text(), std::to_string(index + 1));
        const bRectRef r = layout->pages(index)->getBounds();
        const double z = layout->ctx->z;
        const double left = r->x() * z + layout->ctx->sx, right = (r->x() + r->w()) * z + layout->ctx->sx;
        const double top = r->y() * z + layout->ctx->sy;
        const double bandTop = globDrel::topPanelHeight, bandBottom = layout->yBot;
        EXPECT_GE(left, 0) << "the page is off the window's left";
        EXPECT_LE(right, canvas->Width()) << "the page is off the window's right";
        EXPECT_GE(top, bandTop - 1) << "the page's top is under the top panel";
        EXPECT_LT(top, bandBottom) << "the page's top is under the strip";
    }
};

TEST_F(BookKeepsPlace, TheWritersZoomStepAndPageStay) {
    ASSERT_NO_FATAL_FAILURE(programStory::newBookStory(story));
    canvas = story->theCanvas();
    canvas->setSize(1280, 762);
    auto manuscript = std::dynamic_pointer_cast<drelEditView>(story->editView);
    ASSERT_TRUE(manuscript && manuscript->thePage);
    const textPresenterRef text = manuscript->thePage->story();
    std::string lots;
    for (int p = 0; p < 400; ++p)
        lots += "Il était une fois un dragon qui gardait un trésor au fond d'une grotte, et personne n'osait "
                "l'approcher depuis des années.\r";
    text->paste(1, text->length(), lots, manuscript->thePage->styles[0]);
    text->touchRESETALL();
    manuscript->thePage->myEditor->recalcIntern();
    plat::testing::answerNextPageSetups({{true, kA4Print, 0}});
    ASSERT_NO_FATAL_FAILURE(programStory::showLayout(story, layout, canvas));
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_GE(layout->pagesCount() + 1, 40);
    // The pages screen, at the largest zoom step.
    layout->action(event(), layout->btnScreenNext, plat::Variant());
    ASSERT_EQ(layout->workScreen, 1);
    layout->zoomDirectSet(event(), 4);
    ASSERT_NO_FATAL_FAILURE(settle());

    SCOPED_TRACE("page 20 typed in the field");
    layout->s1_noPage->changeSrcData("20");
    layout->action(event(), layout->s1_noPage, plat::Variant());
    ASSERT_NO_FATAL_FAILURE(settle());
    expectKept(4, 19);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a picture page style", [&] {
             layout->s1_pageStyle->style = 3;
             layout->action(event(), layout->s1_pageStyle, plat::Variant());
         }},
        {"its undo", [&] { undos::doUndo(event()); }},
        {"two-sided", [&] { layout->action(event(), layout->s0_rectoverso[1], plat::Variant()); }},
        {"its undo", [&] { undos::doUndo(event()); }},
        {"a page setup", [&] {
             plat::testing::answerNextPageSetups({{true, kA4Print, 0}});
             layout->action(event(), layout->s0_psetup, plat::Variant());
         }},
        {"the print settings screen", [&] { layout->action(event(), layout->btnScreenNext, plat::Variant()); }},
        {"the pages screen again", [&] { layout->action(event(), layout->btnScreenPrev, plat::Variant()); }},
        {"the print settings screen by its key", [&] { layout->keyCode(event(), '3'); }},
        {"the pages screen by its key", [&] { layout->keyCode(event(), '2'); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(canvas->theDocument, layout);
        expectKept(4, 19);
        expectShownAsItIs();
    }
}

}  // namespace
