// The pages on printed sheets in the three modes, the cover sheets, the
// summary line, and where the view draws pages, sheets and covers.
#include <gtest/gtest.h>

#include "LayoutViewSupport.h"

using namespace booktest;

namespace {

// Checks how pages are paired on sheets. Most tests set the switches on the view's infoLayout and
// call the arranging step directly with a chosen number of blank pages; those about drawing places
// mostly let runToRest do the whole layout first. A sheet holds two page indices, left and right,
// counted from 0, with -1 where there is no page.
class Imposition : public LayoutFixture {
protected:
    // n pages of style 0 in the view, without flowing.
    void givePages(int n) {
        while (view->pagesCount() >= 0) view->pagesRemove(0);
        // The loop before this one stops once pagesCount() falls below 0. An empty view therefore
        // answers with a negative number and not with 0, which matters wherever it is used as a
        // bound.
        for (int i = 0; i < n; ++i) view->gimmeFreshPage();
    }
    // Writes the sheets in order as [left|right], so that one string comparison covers the number
    // of sheets, their order and both halves.
    std::string sheetList() const {
        std::string s;
        for (const auto& sheet : view->sheets)
            s += "[" + std::to_string(sheet->page[0]) + "|" + std::to_string(sheet->page[1]) + "]";
        return s;
    }
    static std::string sheetText(const layoutSheetRef& sheet) {
        // A cover slot may be empty, so a null sheet is written as nil instead of being read.
        return sheet ? "[" + std::to_string(sheet->page[0]) + "|" + std::to_string(sheet->page[1]) + "]" : "nil";
    }
};

// The sheets expected for one number of pages: one a sheet, two a sheet one-sided, and two a sheet
// two-sided.
struct ModeCase {
    int pages;
    std::string one, twoOneSided, booklet;
};

// In the booklet, four pages share one piece of paper, printed as two faces: the outer [3|0] and
// the inner [1|2], so that folding puts 0 in front and 3 behind. The next four start a new piece,
// [7|4][5|6], rather than going inside the first. Missing pages become -1, and a face with no page
// at all is left out: 5 pages end with [-1|4] and have no face for 5 and 6.
TEST_F(Imposition, PagesOnSheetsInTheThreeModes) {
    const ModeCase cases[] = {
        {0, "", "", ""},
        {1, "[0|-1]", "[0|-1]", "[-1|0]"},
        {2, "[0|-1][1|-1]", "[0|1]", "[-1|0][1|-1]"},
        {3, "[0|-1][1|-1][2|-1]", "[0|1][2|-1]", "[-1|0][1|2]"},
        {4, "[0|-1][1|-1][2|-1][3|-1]", "[0|1][2|3]", "[3|0][1|2]"},
        {5, "[0|-1][1|-1][2|-1][3|-1][4|-1]", "[0|1][2|3][4|-1]", "[3|0][1|2][-1|4]"},
        {6, "[0|-1][1|-1][2|-1][3|-1][4|-1][5|-1]", "[0|1][2|3][4|5]", "[3|0][1|2][-1|4][5|-1]"},
        {7, "[0|-1][1|-1][2|-1][3|-1][4|-1][5|-1][6|-1]", "[0|1][2|3][4|5][6|-1]", "[3|0][1|2][-1|4][5|6]"},
        {8, "[0|-1][1|-1][2|-1][3|-1][4|-1][5|-1][6|-1][7|-1]", "[0|1][2|3][4|5][6|7]",
         "[3|0][1|2][7|4][5|6]"},
        {9, "[0|-1][1|-1][2|-1][3|-1][4|-1][5|-1][6|-1][7|-1][8|-1]", "[0|1][2|3][4|5][6|7][8|-1]",
         "[3|0][1|2][7|4][5|6][-1|8]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages");
        givePages(c.pages);
        struct Mode {
            int32_t sheets;
            bool twoSided;
            const std::string& expected;
        };
        // One a sheet is tried with and without two sides against the same string, because
        // two-sided printing doesn't change which page goes on which face.
        for (const Mode& m : {Mode{1, false, c.one}, Mode{1, true, c.one}, Mode{2, false, c.twoOneSided},
                              Mode{2, true, c.booklet}}) {
            view->infoLayout->pagesBySheet = m.sheets;
            view->infoLayout->rectoVerso = m.twoSided;
            // Called again and again on the same view with other switches, so it must rebuild the
            // list from nothing. Sheets left from the previous mode would show in the string.
            view->P03_sheetsArrange(event());
            EXPECT_EQ(sheetList(), m.expected) << m.sheets << " a sheet, two-sided " << m.twoSided;
        }
    }
}

TEST_F(Imposition, TwoASheetOneSidedTracesItsCount) {
    givePages(5);
    view->infoLayout->pagesBySheet = 2;
    // Starts after the pages are made, so the comparison sees just the rows that arranging writes.
    TraceCapture trace;
    view->P03_sheetsArrange(event());
    // Five pages fill two sheets and leave one over: 3 sheets, a remainder of 1 and 5 pages in
    // total.
    EXPECT_EQ(trace.rows, (std::vector<std::string>{"3  reste:1  totA:5"}));
}

// The two cover switches and the expected text of coverSheet[0] and coverSheet[1].
struct CoverCase {
    const char* name;
    int32_t sheets;
    bool front, back;
    std::string slot0, slot1;
};

// The numbers in a cover sheet are not page indices: 1 means a cover is there, 0 an empty half and
// -1 no cover on that side. Two a sheet puts both covers on one sheet, the back on the left and
// the front on the right, so [1|0] is a back cover alone. One a sheet gives the front the first
// slot and the back the second.
TEST_F(Imposition, TheCoverSheets) {
    const CoverCase cases[] = {
        {"one a sheet, both", 1, true, true, "[-1|1]", "[1|-1]"},
        {"one a sheet, front", 1, true, false, "[-1|1]", "nil"},
        {"two a sheet, both", 2, true, true, "[1|1]", "nil"},
        {"two a sheet, back only", 2, false, true, "[1|0]", "nil"},
        {"two a sheet, front only", 2, true, false, "[0|1]", "nil"},
        {"none", 2, false, false, "nil", "nil"},
    };
    givePages(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->infoLayout->pagesBySheet = c.sheets;
        view->infoLayout->withCover = c.front;
        view->infoLayout->withBack = c.back;
        // The pages stay the same from case to case while the switches change, so a slot or cover
        // that is no longer wanted has to be emptied here.
        view->P03_sheetsArrange(event());
        EXPECT_EQ(sheetText(view->coverSheet[0]), c.slot0);
        EXPECT_EQ(sheetText(view->coverSheet[1]), c.slot1);
        EXPECT_EQ(bool(view->coverFront), c.front);
        EXPECT_EQ(bool(view->coverBack), c.back);
    }
}

TEST_F(Imposition, SwitchingACoverOffKeepsThePageSheets) {
    givePages(5);
    view->infoLayout->pagesBySheet = 2;
    view->infoLayout->rectoVerso = true;
    view->infoLayout->withCover = view->infoLayout->withBack = true;
    view->P03_sheetsArrange(event());
    // Holds the sheets themselves. The comparison after the switch thus asks for the same objects,
    // not for new sheets with equal pages.
    auto kept = view->sheets;
    auto back = view->coverBack;
    EXPECT_EQ(view->information, "Total: 7 pages, 3 sheets");
    view->infoLayout->withCover = false;
    // Arranges the covers alone. It has to renew the cover sheet and the summary line but must
    // leave the page sheets as P03_sheetsArrange built them.
    view->P04_coversArrange(event());
    EXPECT_EQ(view->sheets, kept);
    EXPECT_FALSE(view->coverFront);
    EXPECT_EQ(view->coverBack, back);  // kept while its switch stays on
    EXPECT_EQ(sheetText(view->coverSheet[0]), "[1|0]");
    // One page fewer but as many sheets, because the back cover still needs the sheet that both
    // covers shared.
    EXPECT_EQ(view->information, "Total: 6 pages, 3 sheets");
}

// Settings and the summary line expected from them. covers turns both covers on or off together.
struct SummaryCase {
    int32_t language;
    int pages;
    int32_t sheets;
    bool twoSided, covers;
    std::string text;
};

// Five booklet pages make 3 faces, so 2 pieces of paper, and the shared cover sheet makes 3. Three
// pages, one a sheet and two-sided, also take 2 pieces, but there each cover has a sheet of its
// own, hence 4. French uses the singular for 0 and a space before the colon, while English uses
// the plural for 0.
TEST_F(Imposition, TheSummaryInBothEditions) {
    const SummaryCase cases[] = {
        // Sheets of paper: two faces of a booklet to a piece, a cover sheet on its own.
        {0, 5, 2, true, true, "Total: 7 pages, 3 sheets"},
        {1, 5, 2, true, true, "Total : 7 pages, 3 feuilles"},
        {0, 6, 2, true, true, "Total: 8 pages, 3 sheets"},
        {0, 8, 2, true, false, "Total: 8 pages, 2 sheets"},
        {0, 3, 1, true, false, "Total: 3 pages, 2 sheets"},
        {0, 3, 1, true, true, "Total: 5 pages, 4 sheets"},
        {0, 5, 2, false, true, "Total: 7 pages, 4 sheets"},
        {0, 0, 1, false, false, "Total: 0 pages, 0 sheets"},
        {1, 0, 1, false, false, "Total : 0 page, 0 feuille"},
        {0, 1, 1, false, false, "Total: 1 page, 1 sheet"},
        {0, 3, 1, false, true, "Total: 5 pages, 5 sheets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Must be set before the arranging below, since that is where the summary is put into
        // words.
        globDrel::theApplicationLanguage = c.language;
        givePages(c.pages);
        view->infoLayout->pagesBySheet = c.sheets;
        view->infoLayout->rectoVerso = c.twoSided;
        view->infoLayout->withCover = view->infoLayout->withBack = c.covers;
        view->P03_sheetsArrange(event());
        EXPECT_EQ(view->information, c.text);
    }
}

// ---- where the view draws ----

TEST_F(Imposition, ThePagesScreenRowAndItsBounds) {
    // Set by hand because no layout is run here; the drawing takes the page size from these
    // fields.
    view->infoLayout->paperPageWidth = 408;
    view->infoLayout->paperPageHeight = 1056;
    view->workScreen = 1;
    auto g = std::make_shared<RecordingSurface>();
    view->drawVisible(event(), g, nullptr);
    EXPECT_EQ(view->bounds->toStr(), bRect(0, 0, 1, 1).toStr());  // no pages, nothing
    EXPECT_TRUE(g->ops.empty());
    givePages(3);
    // Blank pages that haven't been flowed need their rectangle filled in before they can be
    // placed in the row.
    for (int32_t i = 0; i <= 2; ++i) view->pages(i)->pagR->becomes(0, 0, 408, 1056);
    view->drawVisible(event(), g, nullptr);
    // The first page is centred on 0, so it starts at -204, and the next ones follow at 408 + 30 =
    // 438: 234 and 672. The top is -1056 / 2 - 102 = -630.
    EXPECT_EQ(view->pages(0)->bounds->toStr(), bRect(-204, -630, 408, 1056).toStr());
    EXPECT_EQ(view->pages(1)->bounds->toStr(), bRect(234, -630, 408, 1056).toStr());
    EXPECT_EQ(view->pages(2)->bounds->toStr(), bRect(672, -630, 408, 1056).toStr());
    // The row runs from -204 to 1080 and gets 102 more on either side, which gives a width of 1284
    // + 204 = 1488. Above and below it gets a quarter of the page's height, 264, so 1056 becomes
    // 1584.
    EXPECT_EQ(view->bounds->toStr(), bRect(-306, -894, 1488, 1584).toStr());
}

// The left edges expected for the back cover, the front cover and the sheets in drawing order.
struct CoverPlaceCase {
    const char* name;
    int32_t sheets;
    double backX, frontX;
    std::vector<double> sheetXs;
};

// Sheets are 816 wide and 30 apart, so they start at -408, 438 and 1284. Two a sheet, the covers
// share the first sheet and the front begins at its middle, 0. One a sheet, the back has the first
// sheet and the front the second. The ten lines of story fill one page, which adds the last sheet.
TEST_F(Imposition, ThePrintingScreenPutsTheCoverSheetsFirst) {
    const CoverPlaceCase cases[] = {
        {"two a sheet: one cover sheet", 2, -408, 0, {-408, 438}},
        {"one a sheet: the back cover's sheet, then the front's", 1, -408, 438, {-408, 438, 1284}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new depot and a new view for each case, so that no page, cover or setting from the
        // case before takes part in the layout.
        dd = ddDepot::make();
        makeView();
        view->infoLayout->pagesBySheet = c.sheets;
        view->infoLayout->withCover = view->infoLayout->withBack = true;
        project->texts["tplNom"] = "Lou";
        story = storyOf(lines(10));
        runToRest();
        view->workScreen = 2;
        auto g = std::make_shared<RecordingSurface>();
        view->drawVisible(event(), g, nullptr);
        const double y = -1056 / 2.0 - 102;
        std::vector<double> xs;
        // Finds the sheets by their ground colour. The number after the last space of such a line
        // is x, and reading stops at the comma that follows.
        for (const auto& op : g->starting("fill " + rgb(mathAndGraphics::HSB(40, 8, 92)) + " "))
            xs.push_back(std::stod(op.substr(op.rfind(' ') + 1)));
        EXPECT_EQ(xs, c.sheetXs);
        // The author band 96 in from the front cover's edge; the photo 72 in from the back cover's.
        const std::string band = "fill " + rgb(mathAndGraphics::HSB(48, 100, 70)) + " " + plat::Str(c.frontX + 96) +
                                 "," + plat::Str(y + 84) + ",";
        // Looks for the start of the line up to the comma after y, so the size is left open. A
        // count of exactly 1 also rules out a cover drawn twice.
        EXPECT_EQ(g->starting(band).size(), 1u);
        const std::string photo = "rect 0,0,0 pen 1.5 " + plat::Str(c.backX + 72) + "," + plat::Str(y + 72) + ",";
        EXPECT_EQ(g->starting(photo).size(), 1u);
    }
}

TEST_F(Imposition, TheWarningStandsAboveTheFirstItem) {
    // Set before runToRest, where the paper is measured and the alerts are raised. The strips are
    // 48 units wide, so margins of 10 fall inside them.
    view->infoLayout->margHoriz = {10, 10};  // inside the half-inch strips
    runToRest();
    ASSERT_TRUE(view->infoPaper->alertOutsideH);
    struct Case {
        int32_t screen;
        const char* second;
    };
    // The second line depends on the screen: screen 0 can point to its own button, the two others
    // send the user back to step one.
    for (const Case& c : {Case{0, "Reduce margins using the “Settings” button below."},
                          Case{2, "Return to step one and reduce them."}, Case{1, "Return to step one and reduce them."}}) {
        view->workScreen = c.screen;
        auto g = std::make_shared<RecordingSurface>();
        view->drawVisible(event(), g, nullptr);
        // The warnings are picked out by their colour, which the pages' text must not share if the
        // first two are to be these.
        auto texts = g->starting("text 153,51,0 ");
        ASSERT_GE(texts.size(), 2u);
        const double x0 = c.screen == 1 ? -408 : -408, y = -1056 / 2.0 - 102;
        // The lines stand 64 and 32 above the first item, whose top is at -630, so at -694 and
        // -662.
        EXPECT_EQ(texts[0], "text 153,51,0 WARNING: print margins are too large.@" + plat::Str(x0) + "," + plat::Str(y - 64));
        EXPECT_EQ(texts[1], std::string("text 153,51,0 ") + c.second + "@" + plat::Str(x0) + "," + plat::Str(y - 32));
    }
}

// The hint needs three things at once: two pages a sheet, upright paper and screen 0. Each of the
// last three cases takes away one of them and expects no hint.
TEST_F(Imposition, TwoPagesASheetOnUprightPaperSaysToTurnIt) {
    using Hint = std::vector<std::string>;  // its two lines; empty: none
    struct Case {
        const char* name;
        int32_t language, sheets;
        bool landscape;
        int32_t screen;
        Hint hint;
    };
    const Hint en = {"Two pages per sheet on portrait paper:", "turn it to “Landscape” with the “Settings” button."};
    const Hint fr = {"Deux pages par feuille sur une feuille en hauteur :",
                     "tourne-la en « Paysage » avec le bouton « Réglages »."};
    const Case cases[] = {
        {"two a sheet, upright", 0, 2, false, 0, en},
        {"two a sheet, upright, French", 1, 2, false, 0, fr},
        {"two a sheet, landscape", 0, 2, true, 0, {}},
        {"one a sheet, upright", 0, 1, false, 0, {}},
        {"two a sheet, upright, printing screen", 0, 2, false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        globDrel::theApplicationLanguage = c.language;
        dd = ddDepot::make();
        makeView();
        view->infoLayout->pagesBySheet = c.sheets;
        story = storyOf(lines(10));
        auto setup = letterSetup();
        // The orientation comes from the printer setup and not from infoLayout, so it has to be in
        // place before runToRest reads the setup.
        setup->landscape = c.landscape;
        runToRest(setup);
        view->workScreen = c.screen;
        auto g = std::make_shared<RecordingSurface>();
        view->drawVisible(event(), g, nullptr);
        // Worked out from the view's own paper, because landscape swaps width and height and so
        // moves the corner that the text hangs from.
        const double x0 = -view->infoPaper->width / 2, y = -view->infoPaper->height / 2 - (view->hBot - view->hTop);
        Hint expected;
        for (size_t i = 0; i < c.hint.size(); ++i)
            expected.push_back("text 153,51,0 " + c.hint[i] + "@" + plat::Str(x0) + "," + plat::Str(y - 64 + 32 * double(i)));
        // The whole list is compared, so an empty hint means that no text in the warning colour is
        // drawn, the margin warning included.
        EXPECT_EQ(g->starting("text 153,51,0 "), expected);
    }
    // Above the margin warning when both show.
    globDrel::theApplicationLanguage = 0;
    // Goes on with the view of the last case. The margins are made too small so that both messages
    // are due together.
    view->infoLayout->margHoriz = {10, 10};
    view->infoLayout->pagesBySheet = 2;
    runToRest();
    ASSERT_TRUE(view->infoPaper->alertOutsideH);
    // The last case left the view on screen 2, where the hint isn't shown.
    view->workScreen = 0;
    auto g = std::make_shared<RecordingSurface>();
    view->drawVisible(event(), g, nullptr);
    const auto texts = g->starting("text 153,51,0 ");
    ASSERT_EQ(texts.size(), 4u);
    const double x0 = -view->infoPaper->width / 2, y = -view->infoPaper->height / 2 - (view->hBot - view->hTop);
    // The margin warning keeps its place at 64 and 32 above the paper and is drawn first, so the
    // hint is third and fourth in the list. It moves up by its own two lines, 64, to 128 and 96.
    EXPECT_EQ(texts[2], "text 153,51,0 " + en[0] + "@" + plat::Str(x0) + "," + plat::Str(y - 128));
    EXPECT_EQ(texts[3], "text 153,51,0 " + en[1] + "@" + plat::Str(x0) + "," + plat::Str(y - 96));
}

}  // namespace
