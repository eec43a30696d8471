// The book layout view's pipeline: one step a tick after the first drawing,
// the page flow (fresh pages, versos, trailing pages, chapters and page
// breaks), restarts, and the view's stored pages and geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutViewSupport.h"
#include "platform/print/PrintDialogs.h"

using namespace booktest;

namespace {

using LayoutPipeline = LayoutFixture;

// The wrap's work a tick, for the length of a test.
struct WrapSlice {
    double kept = drelLayoutView::resizeSliceMs;
    explicit WrapSlice(double ms) { drelLayoutView::resizeSliceMs = ms; }
    ~WrapSlice() { drelLayoutView::resizeSliceMs = kept; }
};

int resizeTraces(const TraceCapture& trace) {
    return int(std::count_if(trace.rows.begin(), trace.rows.end(),
                             [](const std::string& r) { return r.find(" ms (text resize)") != std::string::npos; }));
}

TEST_F(LayoutPipeline, ANewStoryStoresTheDefaultGeometryAndHasNoPage) {
    EXPECT_EQ(view->pagesCount(), -1);
    EXPECT_EQ(view->workPage(), -1);
    EXPECT_EQ(view->phase, 0);
    auto stored = view->stuff->at("LAYOUTINFO").objectAs<pLayoutInfo>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.get(), dynamic_cast<pLayoutInfo*>(view->infoLayout.get()));
    EXPECT_DOUBLE_EQ(view->infoLayout->margHoriz[0], 120);
}

TEST_F(LayoutPipeline, TicksRunOneStepEachOnceTheViewWasDrawn) {
    view->printerSettings = letterSetup();
    auto ev = event();
    view->viewEntering(ev);
    ASSERT_TRUE(view->textFormated);
    // Nothing runs before the first drawing.
    for (int i = 0; i < 3; ++i) view->nextFrame(ev);
    EXPECT_EQ(view->phase, 0);
    EXPECT_EQ(view->pagesCount(), -1);
    drawOnce();
    struct Step {
        int32_t phase, toDo;
    };
    // Printer check, text resize, flow, sheets and covers, end.
    const Step after[] = {{2, 3}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};
    for (const auto& s : after) {
        view->nextFrame(ev);
        EXPECT_EQ(view->phase, s.phase);
        EXPECT_EQ(view->toDo, s.toDo);
    }
    EXPECT_TRUE(view->finishedLoading);
    EXPECT_EQ(view->pagesCount(), 0);
    EXPECT_EQ(view->workPage(), 0);  // the first page, none having been selected
    EXPECT_EQ(view->justSelectedByTool, view->pages(0));
    view->nextFrame(ev);  // scrolled into view, then forgotten
    EXPECT_EQ(view->justSelectedByTool, nullptr);
}

TEST_F(LayoutPipeline, TheSelectedPageIsSelectedAgainAtTheEnd) {
    story = storyOf(lines(100));
    runToRest();
    ASSERT_EQ(view->pagesCount(), 2);
    view->selectPage(event(), 2);
    view->changePhase(event(), 2, 2);
    settle();
    EXPECT_EQ(view->workPage(), 2);
}

TEST_F(LayoutPipeline, ARestartReplacesTheStepsLeft) {
    runToRest();
    auto ev = event();
    view->changePhase(ev, 2, 1);
    view->changePhase(ev, 2, 3);  // a restart while computing
    EXPECT_EQ(view->toDo, 3);
    view->nextFrame(ev);
    EXPECT_EQ(view->toDo, 2);
    view->changePhase(ev, -5, 0);
    EXPECT_EQ(view->phase, 0);
    // An unknown phase is only traced: nothing runs, nothing changes.
    view->phase = 9;
    const int32_t pages = view->pagesCount();
    view->nextFrame(ev);
    EXPECT_EQ(view->phase, 9);
    EXPECT_EQ(view->pagesCount(), pages);
}

TEST_F(LayoutPipeline, WithoutPageSetupThePipelineRestsAndTheViewSaysWhatToDo) {
    auto ev = event();
    view->viewEntering(ev);
    auto g = std::make_shared<RecordingSurface>();
    view->draw(ev, g, nullptr);
    EXPECT_EQ(g->starting("text"), (std::vector<std::string>{"text 153,51,0 First, select paper size@100,250",
                                                             "text 153,51,0 and sheet orientation.@100,272"}));
    view->nextFrame(ev);  // the page setup is asked for and (here) not given
    EXPECT_EQ(view->phase, 1);
    EXPECT_EQ(view->pagesCount(), -1);
    auto again = std::make_shared<RecordingSurface>();
    view->draw(ev, again, nullptr);
    EXPECT_EQ(again->starting("text").size(), 3u);
    EXPECT_EQ(again->starting("text").back(), "text 153,51,0 using the “Settings” button below@100,294");
    EXPECT_TRUE(view->finishedLoading);
}

struct FlowCase {
    const char* name;
    int lines;
    bool twoSided;
    std::string sides;
};

TEST_F(LayoutPipeline, FreshPagesWhileTextRemainsVersosAtOddPlaces) {
    // 35 lines a page of style 0.
    const FlowCase cases[] = {
        {"empty text: one page", 0, false, "0r"},
        {"one page", 35, false, "0r"},
        {"two pages", 36, false, "0r 0r"},
        {"five pages, two-sided", 35 * 4 + 1, true, "0r 0v 0r 0v 0r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dd = ddDepot::make();
        makeView();
        view->infoLayout->rectoVerso = c.twoSided;
        story = storyOf(lines(c.lines));
        runToRest();
        EXPECT_EQ(sides(), c.sides);
    }
}

TEST_F(LayoutPipeline, TrailingTextPagesWithoutPictureAreDropped) {
    // Six pages: the text ends on page 3; page 5 holds a picture.
    story = storyOf(lines(35 * 5 + 10));
    view->infoLayout->rectoVerso = true;
    runToRest();
    ASSERT_EQ(view->pagesCount(), 5);
    auto fifth = view->pages(4);
    fifth->setStyle(2, false, false);
    fifth->myImage->pic = picture(40, 30);
    story = storyOf(lines(35 * 2 + 10));
    view->viewLeaving(event());
    view->viewEntering(event());
    settle();
    EXPECT_EQ(sides(), "0r 0v 0r 2v");
    EXPECT_EQ(view->pages(3), fifth);
    EXPECT_GE(yields, 6);  // the flow yields after every page it measures or drops
}

TEST_F(LayoutPipeline, ChaptersAndPageBreaksStartPages) {
    story = storyOf({"a", "b", "#Chapter two", "#Its subtitle", "c", "\fd", "e"});
    runToRest();
    EXPECT_EQ(starts(), (std::vector<int32_t>{0, 2, 5}));
}

TEST_F(LayoutPipeline, APictureOnlyPageKeepsItsPlaceInTheFlow) {
    story = storyOf(lines(50));
    runToRest();
    ASSERT_EQ(view->pagesCount(), 1);
    view->pages(0)->setStyle(4, false, false);
    view->changePhase(event(), 2, 2);
    settle();
    EXPECT_EQ(sides(), "4r 0r 0r");
    EXPECT_EQ(starts(), (std::vector<int32_t>{0, 0, 35}));
}

TEST_F(LayoutPipeline, PaperSmallerThanItsMarginsStopsTheFlowWithATrace) {
    auto tiny = letterSetup();
    tiny->paper = plat::PrinterSetup::Paper::A5;
    view->infoLayout->margVerti = {400, 400};  // more than the paper's height
    story = storyOf(lines(20));
    TraceCapture trace;
    runToRest(tiny);
    EXPECT_EQ(view->pagesCount(), 0);
    EXPECT_TRUE(std::any_of(trace.rows.begin(), trace.rows.end(), [](const std::string& r) {
        return r.find("a fresh page has no room for the text") != std::string::npos;
    }));
}

TEST_F(LayoutPipeline, ALineTallerThanThePageStandsAloneOnItsPage) {
    auto style = textStyle::make();
    style->tSize = 600;  // a 611-unit line on a page of style 3 (216 high)
    story = textPresenter::make();
    for (const char* word : {"A", "B"}) {
        int i = story->addPrep(nullptr);
        story->addQuickStr(i, word, style);
    }
    runToRest();
    view->pages(0)->setStyle(3, false, false);
    view->changePhase(event(), 2, 2);
    settle();
    EXPECT_EQ(view->pagesCount(), 1);
    EXPECT_EQ(starts(), (std::vector<int32_t>{0, 1}));
}

// A setup read from a story is laid out at the resolution of the printer;
// one the page setup dialog gave keeps the resolution of its printer.
TEST_F(LayoutPipeline, AStoredSetupIsBroughtToThePrintersResolution) {
    struct Case {
        bool fromTheDialog;
        int32_t stored, laidOutAt;
    };
    const int32_t printer = plat::printerResolution();
    for (const Case& c : {Case{false, 72, printer}, Case{false, 600, printer}, Case{true, 300, 300}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.fromTheDialog ? " from the dialog" : " from the story"));
        makeView();
        view->printerSettingsReviewed = c.fromTheDialog;
        runToRest(letterSetup(c.stored));
        ASSERT_TRUE(view->textFormated);
        EXPECT_EQ(view->printerSettings->horizontalResolution(), c.laidOutAt);
        EXPECT_DOUBLE_EQ(view->textFormated->ctx->z, c.laidOutAt / 96.0);
        view->viewLeaving(event());
    }
}

TEST_F(LayoutPipeline, TheCloneIsMeasuredAtThePrintScale) {
    runToRest(letterSetup(600));
    ASSERT_TRUE(view->textFormated);
    EXPECT_DOUBLE_EQ(view->textFormated->ctx->z, 6.25);
    EXPECT_DOUBLE_EQ(view->textFormated->width, 624);
    EXPECT_NEAR(view->ctx->z, 0.4444444444888889, 1e-12);
    EXPECT_NEAR(view->zoomScale[0], 0.19753086423703703, 1e-12);
    // The manuscript's own text is not touched.
    EXPECT_NE(view->textFormated, story);
    view->viewLeaving(event());
    EXPECT_FALSE(view->textFormated);
}

TEST_F(LayoutPipeline, StoredPagesComeBackInOrderAndOthersAreSkipped) {
    story = storyOf(lines(80));
    runToRest();
    ASSERT_EQ(view->pagesCount(), 2);
    view->pages(1)->setStyle(2, true, false);
    view->pages(1)->withImaBorder = 0;
    // An identifier that is no page among them.
    auto stray = dd->asIDsystem(plat::Variant());
    auto strayProps = ddStuff::make();
    strayProps->setGather(stray);
    strayProps->setAt("CLASS", plat::Variant(std::static_pointer_cast<plat::Object>(pClassID::make("mPAG"))));
    view->prepareSerialize(view->contentID.get());  // the pages' identifiers, as a save writes them
    view->contentID->a.insert(view->contentID->a.begin() + 1, stray->no());
    view->contentID->setOups(nullptr);
    WriteResult written = writeToMemory(dd);
    ASSERT_GT(written.count, 0);
    ddDepotRef back = ddDepot::make();
    ASSERT_FALSE(readFromMemory(back, written.bytes).failed);
    dd = back;
    makeView();
    ASSERT_EQ(view->pagesCount(), 2);
    EXPECT_EQ(view->pages(1)->layStyle, 2);
    EXPECT_TRUE(view->pages(1)->textOnTop);
    EXPECT_EQ(view->pages(1)->withImaBorder, 0);
    EXPECT_EQ(view->infoLayout->whichSheetsToPrint, 0);
}

TEST_F(LayoutPipeline, AWrapSpreadOverTicksGivesTheSamePages) {
    // 71 paragraphs, a chapter at the 41st: pages start at 0, 35 and 40.
    std::vector<std::string> paragraphs = lines(40);
    paragraphs.push_back("#Two");
    for (const std::string& l : lines(30, "more")) paragraphs.push_back(l);
    struct WrapCase {
        const char* name;
        double sliceMs;
        int restartAfter;  // wrap ticks before the flow is asked for again, -1 never
        int wrapTicks;
    };
    const WrapCase cases[] = {
        {"in one tick", 1e9, -1, 1},
        {"a paragraph a tick", 0, -1, 71},
        {"a paragraph a tick, the flow asked for on the way", 0, 3, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrapSlice slice(c.sliceMs);
        dd = ddDepot::make();
        makeView();
        story = storyOf(paragraphs);
        view->printerSettings = letterSetup();
        auto ev = event();
        view->viewEntering(ev);
        TraceCapture trace;
        int wrapTicks = 0;
        for (int tick = 0; tick < 200 && !(view->phase == 1 && view->finishedLoading); ++tick) {
            drawOnce();
            const bool wrapping = view->phase == 2 && view->toDo == 3;
            view->nextFrame(ev);
            if (!wrapping) continue;
            ++wrapTicks;
            if (wrapTicks == c.restartAfter) {
                view->changePhase(ev, 2, 2);
                EXPECT_EQ(view->toDo, 3);  // the wrap goes on first
            }
            // The pages are flowed only once the whole text is wrapped.
            EXPECT_EQ(view->pagesCount(), -1);
        }
        EXPECT_EQ(wrapTicks, c.wrapTicks);
        EXPECT_EQ(resizeTraces(trace), 1);
        EXPECT_EQ(sides(), "0r 0r 0r");
        EXPECT_EQ(starts(), (std::vector<int32_t>{0, 35, 40}));
        EXPECT_DOUBLE_EQ(view->textFormated->height, 71 * 25);
    }
}

TEST_F(LayoutPipeline, AViewBroughtToRestDuringTheWrapHasItsTextWrappedWhole) {
    WrapSlice slice(0);
    story = storyOf(lines(20));
    view->printerSettings = letterSetup();
    auto ev = event();
    view->viewEntering(ev);
    drawOnce();
    view->nextFrame(ev);  // printer check
    view->nextFrame(ev);  // the first paragraph wrapped
    ASSERT_EQ(view->toDo, 3);
    view->changePhase(ev, 1, 0);
    EXPECT_EQ(view->resizeNext, -1);
    EXPECT_DOUBLE_EQ(view->textFormated->height, 20 * 25);
    EXPECT_DOUBLE_EQ(view->textFormated->laidWidth, 624);
    for (const paragObjRef& p : view->textFormated->chops) EXPECT_EQ(p->dirtyAt, 0);
}

TEST_F(LayoutPipeline, EnteringTheViewAgainMeasuresNoWordTwice) {
    story = storyOf(lines(60));
    view->printerSettings = letterSetup();
    // The measures the wrap of one entry takes, and its pages.
    auto enter = [this] {
        auto ev = event();
        view->viewLeaving(ev);
        view->viewEntering(ev);
        int measured = 0;
        for (int tick = 0; tick < 40 && !(view->phase == 1 && view->finishedLoading); ++tick) {
            drawOnce();
            const int before = measuring.surface->measures;
            const bool wrapping = view->phase == 2 && view->toDo == 3;
            view->nextFrame(ev);
            if (wrapping) measured += measuring.surface->measures - before;
        }
        return std::make_pair(measured, starts());
    };
    const auto first = enter();
    EXPECT_GT(first.first, 0);
    const auto again = enter();
    EXPECT_EQ(again.first, 0);
    EXPECT_EQ(again.second, first.second);
    // At another print scale the words are measured anew.
    view->printerSettings = letterSetup(300);
    EXPECT_GT(enter().first, 0);
}

}  // namespace
