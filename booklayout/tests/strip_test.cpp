// The control strip of the book layout: the setters (an unchanged value
// records and restarts nothing; a change records the settings before it and
// restarts what it invalidates), the dispatch of the controls' reports, the
// screen switches, the page number field, the print screen of a one-sided
// book, and a book without page setup where only Settings acts.
#include <gtest/gtest.h>

#include <functional>

#include "StripTestSupport.h"
#include "testkit/PrinterDouble.h"
#include "testkit/TestSupport.h"

using namespace booktest;

namespace {

class Strip : public StripFixture {
protected:
    // The list of printer dialogs outlives a single test, so it is emptied on both sides: a dialog
    // or a queued answer left by one test must not be counted or used by the next.
    void SetUp() override {
        StripFixture::SetUp();
        plat::testing::clearPrinterDialogs();
    }
    void TearDown() override {
        plat::testing::clearPrinterDialogs();
        StripFixture::TearDown();
    }
    // Reports to the view as if the control had been used, without going through the control's own
    // handling. A control that changes its state before reporting must therefore be given that
    // state by the test first.
    void press(const uiSpriteRef& control) { view->action(event(), control, plat::Variant()); }
};

// same gives the value the fresh book already has, changed gives another one. isNew tells the two
// apart and is used twice: it must hold for the live settings and fail for the recorded ones.
struct SetterCase {
    const char* name;
    std::function<void(drelLayoutView&, const uiEventRef&)> same, changed;
    std::function<bool(const layoutInfo&)> isNew;
    int32_t phase, toDo;  // after the change
};

TEST_F(Strip, EachSetterRecordsAndRestartsOnlyWhenTheValueChanges) {
    const SetterCase cases[] = {
        {"pages per sheet", [](auto& v, auto ev) { v.setPagesBySheets(ev, 1); },
         [](auto& v, auto ev) { v.setPagesBySheets(ev, 2); }, [](const layoutInfo& i) { return i.pagesBySheet == 2; },
         2, 3},
        {"pages per sheet clamped", [](auto& v, auto ev) { v.setPagesBySheets(ev, -4); },
         [](auto& v, auto ev) { v.setPagesBySheets(ev, 9); }, [](const layoutInfo& i) { return i.pagesBySheet == 2; },
         2, 3},
        {"two-sided", [](auto& v, auto ev) { v.setRectoVerso(ev, false); },
         [](auto& v, auto ev) { v.setRectoVerso(ev, true); }, [](const layoutInfo& i) { return i.rectoVerso; }, 2, 2},
        {"front cover", [](auto& v, auto ev) { v.setWithCover(ev, false); },
         [](auto& v, auto ev) { v.setWithCover(ev, true); }, [](const layoutInfo& i) { return i.withCover; }, 1, 0},
        {"back cover", [](auto& v, auto ev) { v.setWithBack(ev, false); },
         [](auto& v, auto ev) { v.setWithBack(ev, true); }, [](const layoutInfo& i) { return i.withBack; }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so that every one starts from one page a sheet, one-sided,
        // without covers.
        makeView();
        book(3);
        const size_t before = records();
        const double width = view->infoLayout->pageWidth;
        c.same(*view, event());
        EXPECT_EQ(records(), before);
        EXPECT_EQ(view->phase, 1);
        c.changed(*view, event());
        ASSERT_EQ(records(), before + 1);
        EXPECT_TRUE(c.isNew(*view->infoLayout));
        undoLayoutRef r = newest();
        ASSERT_TRUE(r && r->layInfo);
        // This holds only if the record has its own copy of the settings. If it shared the live
        // object, it would show the new value and undo would restore nothing.
        EXPECT_FALSE(c.isNew(*r->layInfo));  // the settings from before the change
        EXPECT_EQ(newestText(), "Modify Setup");
        EXPECT_EQ(view->phase, c.phase);
        EXPECT_EQ(view->toDo, c.toDo);
        // Two pages side by side get less width each. The new width is there as soon as the setter
        // returns, before the restarted work has run.
        if (view->infoLayout->pagesBySheet == 2) {
            EXPECT_LT(view->infoLayout->pageWidth, width);
        }
        settle();
    }
}

TEST_F(Strip, TheCoverSwitchesRearrangeTheCoversAtOnce) {
    book(3);
    ASSERT_FALSE(view->coverSheet[0]);
    // Nothing is settled or drawn between a setter and its check, so the setter itself has to
    // place the covers.
    view->setWithCover(event(), true);
    EXPECT_TRUE(view->coverSheet[0]);
    view->setWithBack(event(), true);
    EXPECT_TRUE(view->coverSheet[1]);  // one a sheet: the back cover has a sheet of its own
    view->setWithCover(event(), false);
    view->setWithBack(event(), false);
    EXPECT_FALSE(view->coverSheet[0]);
    EXPECT_FALSE(view->coverSheet[1]);
}

TEST_F(Strip, TheChoiceOfSheetsIsClampedAndRecordsNothing) {
    book(2, 2, true);
    const size_t before = records();
    // The choice is kept within 0 to 2: 7 becomes 2 and -1 becomes 0. It affects printing only, so
    // there is no undo record and the phase stays at 1.
    for (auto [given, kept] : {std::pair{1, 1}, {2, 2}, {7, 2}, {-1, 0}}) {
        view->setWhichSheetsToPrint(event(), given);
        EXPECT_EQ(view->infoLayout->whichSheetsToPrint, kept) << given;
    }
    EXPECT_EQ(records(), before);
    EXPECT_EQ(view->phase, 1);
}

// The presses build on each other in one view. Two pages a sheet comes before one, since one is
// the starting value and would prove nothing, and the book is made two-sided before fronts and
// backs are chosen, because drawing a one-sided book takes the choice of backs away.
TEST_F(Strip, TheControlsLeadToTheirSetters) {
    book(3);
    struct Press {
        const char* name;
        uiSpriteRef control;
        // Evaluated after the press, not when the table is built: the lambdas read the settings
        // through the view at that moment.
        std::function<bool()> done;
    };
    view->workScreen = 2;
    const Press presses[] = {
        {"2 pages a sheet", view->s0_pgSheet[1], [&] { return view->infoLayout->pagesBySheet == 2; }},
        {"1 page a sheet", view->s0_pgSheet[0], [&] { return view->infoLayout->pagesBySheet == 1; }},
        {"two-sided", view->s0_rectoverso[1], [&] { return view->infoLayout->rectoVerso; }},
        {"fronts", view->s2_whichSheets[1], [&] { return view->infoLayout->whichSheetsToPrint == 1; }},
        {"backs", view->s2_whichSheets[2], [&] { return view->infoLayout->whichSheetsToPrint == 2; }},
        {"all", view->s2_whichSheets[0], [&] { return view->infoLayout->whichSheetsToPrint == 0; }},
        {"one-sided", view->s0_rectoverso[0], [&] { return !view->infoLayout->rectoVerso; }},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        press(p.control);
        EXPECT_TRUE(p.done());
        settle();
    }
    // A check box flips before it reports: the state it reports is the new one.
    view->s2_withCover->state = 1;
    press(view->s2_withCover);
    EXPECT_TRUE(view->infoLayout->withCover);
    view->s2_withBack->state = 1;
    press(view->s2_withBack);
    EXPECT_TRUE(view->infoLayout->withBack);
    view->s2_withCover->state = 0;
    press(view->s2_withCover);
    EXPECT_FALSE(view->infoLayout->withCover);
}

TEST_F(Strip, ThePageControlsMoveAndRestyle) {
    book(3);
    view->selectPage(event(), 1);
    press(view->s1_goNext);
    EXPECT_EQ(view->workPage(), 2);
    press(view->s1_goPrev);
    press(view->s1_goPrev);
    EXPECT_EQ(view->workPage(), 0);
    // The style control holds the chosen style itself; the view reads it from there when the press
    // is reported and applies it to the selected page, here page 0 after the moves above.
    view->s1_pageStyle->style = 3;
    press(view->s1_pageStyle);
    EXPECT_EQ(view->pages(0)->layStyle, 3);
    settle();
    press(view->s1_txtTop);
    EXPECT_TRUE(view->pages(0)->textOnTop);
    // The style control shows its samples with the text on the same side as the page, so it has to
    // follow the two text buttons: 1 for top, 0 for bottom.
    EXPECT_EQ(view->s1_pageStyle->topOrBot, 1);
    press(view->s1_txtBot);
    EXPECT_FALSE(view->pages(0)->textOnTop);
    EXPECT_EQ(view->s1_pageStyle->topOrBot, 0);
    // A press on a page selects it.
    view->pages(2)->curNo = 2;
    press(view->pages(2));
    EXPECT_EQ(view->workPage(), 2);
}

TEST_F(Strip, TheScreenSwitchesStepThroughTheScreens) {
    book(1);
    EXPECT_EQ(view->workScreen, 0);
    press(view->btnScreenNext);
    EXPECT_EQ(view->workScreen, 1);
    press(view->btnScreenNext);
    EXPECT_EQ(view->workScreen, 2);
    press(view->btnScreenPrev);
    EXPECT_EQ(view->workScreen, 1);
    // The skins drawn over the switches report through them.
    view->btnScreenNice[0]->action(event(), view->btnScreenNice[0], plat::Variant());
    EXPECT_EQ(view->workScreen, 0);
}

TEST_F(Strip, TypingANumberAndReturnSelectsThatPage) {
    book(8);
    TraceCapture trace;
    // Tab opens the page number field for editing.
    view->keyDown(event(), "\t");
    ASSERT_TRUE(view->s1_noPage->inEdition);
    // A key that reaches the view while the field is edited is swallowed.
    view->keyDown(event(), "e");
    // The style of the first page is unchanged, so the key was not taken as a command to the view.
    EXPECT_EQ(view->pages(0)->layStyle, 0);
    EXPECT_NE(std::find(trace.rows.begin(), trace.rows.end(), "oups: noPage editor inEdition... skip keyCode()"),
              trace.rows.end());
    // From here the keys go to the field directly. The user counts pages from 1 and the view from
    // 0: typing 7 and Return reports 6 and selects pages(6), while the field goes on showing 7.
    view->s1_noPage->keyDown(event(), "7");
    view->s1_noPage->keyDown(event(), "\r");
    EXPECT_NE(std::find(trace.rows.begin(), trace.rows.end(), "action : noPage = 6"), trace.rows.end());
    EXPECT_EQ(view->workPage(), 6);
    EXPECT_EQ(view->s1_noPage->text(), "7");
}

TEST_F(Strip, ANumberFieldThatHoldsNoNumberGoesToTheFirstPage) {
    book(3);
    // Starts away from the first page, so that ending on page 0 is a real move.
    view->selectPage(event(), 2);
    TraceCapture trace;
    // Text without a number counts as 0, and one less gives -1, as the trace shows. The selection
    // then stops at page 0 and the field is rewritten as 1.
    view->s1_noPage->changeSrcData("x");
    press(view->s1_noPage);
    EXPECT_NE(std::find(trace.rows.begin(), trace.rows.end(), "action : noPage = -1"), trace.rows.end());
    EXPECT_EQ(view->workPage(), 0);
    EXPECT_EQ(view->s1_noPage->text(), "1");
}

TEST_F(Strip, ThePrintScreenOfAOneSidedBookOffersOnlyAll) {
    struct Case {
        int32_t before, after;
        bool twoSided;
    };
    // Only the choice of backs, 2, is turned into all, 0, when the book is one-sided. Fronts, 1,
    // is kept there although its button is inactive, and a two-sided book keeps its 2.
    for (const Case& c : {Case{2, 0, false}, Case{1, 1, false}, Case{0, 0, false}, Case{2, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.before) + (c.twoSided ? " two-sided" : " one-sided"));
        makeView();
        book(2, 2, c.twoSided);
        view->workScreen = 2;
        // Written straight into the settings, past the setter, so that any correction seen below
        // was made by the drawing.
        view->infoLayout->whichSheetsToPrint = c.before;
        drawOnce();
        EXPECT_EQ(view->infoLayout->whichSheetsToPrint, c.after);
        // Exactly one of the three buttons is marked, the one for the value after correction and
        // not the one before it.
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(view->s2_whichSheets[size_t(i)]->state, i == c.after ? 1 : 0) << i;
        EXPECT_FALSE(view->s2_whichSheets[0]->inactif);
        EXPECT_EQ(view->s2_whichSheets[1]->inactif, !c.twoSided);
        EXPECT_EQ(view->s2_whichSheets[2]->inactif, !c.twoSided);
    }
}

TEST_F(Strip, TheMarksFollowTheModelAtEveryDrawing) {
    book(3, 2, true);
    drawOnce();
    EXPECT_EQ(view->s0_pgSheet[1]->state, 1);
    EXPECT_EQ(view->s0_pgSheet[0]->state, 0);
    EXPECT_EQ(view->s0_rectoverso[1]->state, 1);
    view->workScreen = 1;
    // inactive and ticked are what the picture box must show. It is active only for exactly one
    // selected page whose style is not 0, and ticked only if that page also has a picture; with
    // two pages or none it is inactive and unticked, even though page 0 has one.
    struct Case {
        const char* name;
        std::vector<int32_t> selected;
        int32_t style;
        bool picture;
        bool inactive;
        int32_t ticked;
    };
    const Case cases[] = {
        {"a text page", {0}, 0, false, true, 0},
        {"a picture page without picture", {0}, 2, false, false, 0},
        {"a picture page with its picture", {0}, 2, true, false, 1},
        {"two pages", {0, 1}, 2, true, true, 0},
        {"none", {}, 2, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Style and picture are set directly and for every case, since the same page is used
        // throughout: a picture left from the case before would tick the box.
        view->pages(0)->layStyle = c.style;
        view->pages(0)->myImage->pic = c.picture ? plat::Picture::NewPicture(4, 4, 32) : nullptr;
        view->selectClear(event());
        // The qualified name calls the base class version directly, without virtual dispatch, so
        // nothing an override might add takes part in the selection.
        for (int32_t i : c.selected) view->kivView::selectAdd(view->pages(i));
        drawOnce();
        EXPECT_EQ(view->s1_addImage->inactif, c.inactive);
        EXPECT_EQ(view->s1_addImage->state, c.ticked);
        // With nothing selected there is no page whose style the control could show, so its value
        // is left unchecked.
        if (!c.selected.empty()) {
            EXPECT_EQ(view->s1_pageStyle->style, c.style);
        }
    }
}

TEST_F(Strip, WithoutPageSetupOnlySettingsActs) {
    view->viewEntering(event());
    settle();  // the page setup was asked for and not given
    ASSERT_FALSE(view->printerSettings);
    // Entering the view already asked for the page setup. Forgetting that dialog here makes the
    // empty list further down speak for the refused presses alone.
    plat::testing::clearPrinterDialogs();
    // Controls from all three screens and a screen switch: without printer settings each must
    // answer with one beep and change nothing.
    const uiSpriteRef refused[] = {view->s0_pgSheet[1], view->s0_rectoverso[1], view->s1_goNext,
                                   view->s1_pageStyle, view->s1_addImage, view->s2_print,
                                   view->s2_withCover, view->s2_whichSheets[1], view->btnScreenNext};
    for (const uiSpriteRef& control : refused) {
        // The beep count runs on through the process, so only the difference across one press
        // means anything.
        const int before = plat::beepCount();
        press(control);
        EXPECT_EQ(plat::beepCount() - before, 1);
    }
    EXPECT_EQ(view->infoLayout->pagesBySheet, 1);
    EXPECT_FALSE(view->infoLayout->rectoVerso);
    EXPECT_EQ(view->workScreen, 0);
    EXPECT_EQ(records(), 0u);
    EXPECT_TRUE(plat::testing::shownPrinterDialogs().empty());
    // Settings opens the page setup; confirmed, the book is laid out.
    plat::testing::answerNextPageSetups({{true, letterSetup(150)->setupString()}});
    const int before = plat::beepCount();
    press(view->s0_psetup);
    EXPECT_EQ(plat::beepCount(), before);
    ASSERT_EQ(plat::testing::shownPrinterDialogs().size(), 1u);
    EXPECT_EQ(plat::testing::shownPrinterDialogs()[0].kind, "page setup");
    EXPECT_TRUE(view->printerSettings);
    // The confirmed setup starts the layout, and phase 2 is seen here because nothing has been
    // settled since the press.
    EXPECT_EQ(view->phase, 2);
}

}  // namespace
