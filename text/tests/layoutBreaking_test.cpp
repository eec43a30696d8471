// Line breaking with fixed-width characters: every character 10 wide,
// height 12, ascent 9.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutTestSupport.h"
#include "platform/loop/EventLoop.h"
#include "platform/core/Numbers.h"
#include "text/layout/paragCalculator.h"

using namespace texttest;

namespace {

struct BreakCase {
    const char* name;
    std::vector<std::string> runs;
    double width;
    std::vector<std::string> lines;
    std::vector<double> widths;
};

}  // namespace

TEST(LineBreaking, WorkedExamples) {
    const BreakCase cases[] = {
        {"space found in the fit", {"Hello world"}, 75, {"Hello ", "world"}, {50, 50}},
        {"no break in the fit: cut in the word", {"Hello world"}, 55, {"Hello ", "world"}, {50, 50}},
        {"long word cut", {"abcdefghij"}, 35, {"abc", "def", "ghi", "j"}, {30, 30, 30, 10}},
        {"back off to the previous run", {"Hello ", "world!"}, 80, {"Hello ", "+world!"}, {50, 60}},
        {"exactly as wide as the line", {"abcde"}, 50, {"abcde"}, {50}},
        {"one unit too narrow", {"abcde"}, 49, {"abcd", "e"}, {40, 10}},
        {"hyphen breaks, its width not counted", {"well-known"}, 60, {"well-", "known"}, {40, 50}},
        {"spaces that fit stay; leading spaces move", {"ab   cd"}, 45, {"ab  ", " cd"}, {30, 30}},
        {"only break is the first character", {" abcdefgh"}, 45, {" ", "abcd", "efgh"}, {0, 40, 40}},
        {"word across runs cut in the overflowing run", {"abc", "defgh"}, 55, {"abc+de", "fgh"}, {50, 30}},
        {"narrower than a character", {"abc"}, 5, {"a", "b", "c", ""}, {0, 0, 0, 0}},
    };
    FakeMeasuring fm;
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParagDesc p;
        for (const std::string& r : c.runs) p.runs.push_back({r, nullptr});
        textPresenterRef t = layText({p}, c.width);
        EXPECT_EQ(lineTexts(t, 0), c.lines);
        EXPECT_EQ(layoutOf(t, 0)->lnW, c.widths);
        double sum = 0;
        for (double w : c.widths) sum += w;
        EXPECT_EQ(layoutOf(t, 0)->widthUnwrap, sum);
        EXPECT_EQ(textPresenter::lengthOf(*t->chops[0], *layoutOf(t, 0)), t->chops[0]->length());
    }
}

// French dialogue: the space between a word and the ? ! : ; » after it, and
// the one between « and the word after it, are no breaks; each width below
// puts the mark at the start of a line when they are. The spaces stay as
// typed, and the fitting of words (fast) breaks as measuring whole texts
// (reference) does.
TEST(LineBreaking, FrenchMarksStayOnTheLineOfTheirWord) {
    const BreakCase cases[] = {
        {"!", {"Il cria !"}, 85, {"Il ", "cria !"}, {20, 60}},
        {"?", {"Tu viens ? Non"}, 95, {"Tu ", "viens ? ", "Non"}, {20, 70, 30}},
        {":", {"Il cria : viens"}, 85, {"Il ", "cria : ", "viens"}, {20, 60, 50}},
        {";", {"Il a ri ; elle"}, 85, {"Il a ", "ri ; ", "elle"}, {40, 40, 40}},
        {"»", {"Il dit non » puis"}, 115, {"Il dit ", "non » puis"}, {60, 100}},
        {"«", {"Elle dit « Non"}, 115, {"Elle dit ", "« Non"}, {80, 50}},
        {"the mark in the next run", {"Il cria ", "! Oui"}, 85, {"Il ", "cria +! ", "Oui"}, {20, 60, 30}},
        {"« at the end of a run", {"Elle dit « ", "Non"}, 115, {"Elle dit ", "« +Non"}, {80, 50}},
        {"two spaces before the mark", {"Il cria  !"}, 95, {"Il ", "cria  !"}, {20, 70}},
        {"a unit wider than the line is cut", {"cria !"}, 45, {"cria ", "!"}, {40, 10}},
        {"the dialogue",
         {"Il cria : « Viens ici ! » Elle dit : « Non ! » Pourquoi ? »"},
         135,
         {"Il cria : ", "« Viens ", "ici ! » Elle ", "dit : ", "« Non ! » ", "Pourquoi ? »"},
         {90, 70, 120, 50, 90, 120}},
    };
    FakeMeasuring fm;
    for (const bool reference : {false, true}) {
        paragCalculator::referenceMeasuring = reference;
        for (const BreakCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reference ? " (reference)" : " (fast)"));
            ParagDesc p;
            for (const std::string& r : c.runs) p.runs.push_back({r, nullptr});
            textPresenterRef t = layText({p}, c.width);
            EXPECT_EQ(lineTexts(t, 0), c.lines);
            if (!c.widths.empty()) {
                EXPECT_EQ(layoutOf(t, 0)->lnW, c.widths);
            }
            EXPECT_EQ(textPresenter::lengthOf(*t->chops[0], *layoutOf(t, 0)), t->chops[0]->length());
        }
    }
    paragCalculator::referenceMeasuring = false;
}

// A word longer than the line, in one run or across runs of another
// style, alone or after words: every piece ends inside the line, none is
// empty, and the pieces hold the whole word.
TEST(LineBreaking, AWordLongerThanTheLineEndsEveryPieceInsideIt) {
    const std::string word(1000, 'x');
    struct WordCase {
        const char* name;
        std::vector<std::string> runs;
        double width;
    };
    const WordCase cases[] = {
        {"alone", {word}, 473},
        {"after a word", {"Le " + word}, 365},
        {"across two runs", {word.substr(0, 517), word.substr(517) + " fin"}, 288.5},
        {"a few characters wide", {word}, 31},
    };
    FakeMeasuring fm;
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParagDesc p;
        for (const std::string& r : c.runs) p.runs.push_back({r, nullptr});
        textPresenterRef t = layText({p}, c.width);
        size_t letters = 0;
        for (const std::string& line : lineTexts(t, 0)) {
            std::string drawn = line;
            drawn.erase(std::remove(drawn.begin(), drawn.end(), '+'), drawn.end());
            while (!drawn.empty() && drawn.back() == ' ') drawn.pop_back();  // a space may hang past the end
            EXPECT_LE(10.0 * double(drawn.size()), c.width) << line;
            letters += size_t(std::count(line.begin(), line.end(), 'x'));
        }
        EXPECT_EQ(letters, size_t(1000));
        EXPECT_EQ(textPresenter::lengthOf(*t->chops[0], *layoutOf(t, 0)), t->chops[0]->length());
    }
}

TEST(LineBreaking, BackOffStartsNextLineWithEmptySegment) {
    FakeMeasuring fm;
    textPresenterRef t = layText({{{{"Hello ", nullptr}, {"world!", nullptr}}, nullptr}}, 80);
    paragPresenterRef pp = layoutOf(t, 0);
    ASSERT_EQ(pp->lnWRAP, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(pp->segTS, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(pp->segAT, (std::vector<int32_t>{1, 7, 1}));
    EXPECT_EQ(pp->segLON, (std::vector<int32_t>{6, 0, 6}));
}

TEST(LineBreaking, IndentsSpacingAndHeights) {
    FakeMeasuring fm;
    paragStyleRef s = parStyle("texte");
    s->dxLeft = 10;
    s->dxRight = 10;
    s->dxFirst = 20;
    s->dyBefore = 3;
    s->dyAfter = 4;
    s->dyLine = 2;
    // 121 - 20 = 101 free; the first line is 20 shorter.
    textPresenterRef t = layText({{{{"aaaa bbbb cccc dddd", nullptr}}, s}}, 121);
    EXPECT_EQ(lineTexts(t, 0), (std::vector<std::string>{"aaaa ", "bbbb cccc ", "dddd"}));
    paragPresenterRef pp = layoutOf(t, 0);
    EXPECT_EQ(pp->height, 3 + 4 + 3 * (12 + 2));
    EXPECT_EQ(pp->lnASC, (std::vector<double>{9, 9, 9}));

    // A negative first-line indent lengthens the first line.
    s->dxFirst = -20;
    t->recalcAfter(true);
    EXPECT_EQ(lineTexts(t, 0).front(), "aaaa bbbb ");

    // Wrap off: one line, no line spacing.
    t->setWrap(false);
    EXPECT_EQ(lineTexts(t, 0), (std::vector<std::string>{"aaaa bbbb cccc dddd"}));
    EXPECT_EQ(layoutOf(t, 0)->height, 3 + 4 + 12);
    EXPECT_EQ(layoutOf(t, 0)->widthUnwrap, 190);
}

TEST(LineBreaking, ParagraphsWithoutTextAndEmptyRuns) {
    FakeMeasuring fm;
    paragStyleRef s = parStyle("texte");
    s->dyBefore = 1;
    s->dyAfter = 2;
    s->dyLine = 5;
    textPresenterRef t = layText({{{}, s}, {{{"", nullptr}}, s}}, 100);
    paragPresenterRef none = layoutOf(t, 0);
    EXPECT_EQ(none->lnWRAP, (std::vector<int32_t>{-1}));
    EXPECT_EQ(none->lnH, (std::vector<double>{0}));
    EXPECT_EQ(none->height, 1 + 2 + 5);
    paragPresenterRef empty = layoutOf(t, 1);
    EXPECT_EQ(empty->segLON, (std::vector<int32_t>{0}));
    EXPECT_EQ(empty->lnH, (std::vector<double>{12}));
    EXPECT_EQ(empty->lnASC, (std::vector<double>{9}));
}

TEST(LineBreaking, PageBreakRunFitsWithoutItsFormFeed) {
    FakeMeasuring fm;
    // The form feed is not measured; the break falls before the space.
    textPresenterRef t = layPlain({"\fab cdefg"}, 55);
    EXPECT_EQ(lineTexts(t, 0), (std::vector<std::string>{"\fab", " ", "cdefg"}));
}

TEST(LineBreaking, ZoomChangesTheBreaks) {
    // Widths measured at floor(z * 10.5) / z per character.
    struct ZoomSurface : FakeSurface {
        double stringWidth(const std::string& text, bool) override {
            return plat::Floor(z() * 10.5) / z() * plat::Len(text);
        }
    };
    FakeMeasuring fm;
    textUtils::PRIVbGraphics = std::make_shared<ZoomSurface>();
    textPresenterRef t = layPlain({"abcdefghij"}, 41);
    EXPECT_EQ(lineTexts(t, 0).front(), "abcd");  // 10 per character: four fit
    bGContextRef c = bGContext::make();
    c->z = 2;  // 10.5 per character: three fit
    EXPECT_TRUE(t->setCtx(c));
    EXPECT_EQ(lineTexts(t, 0).front(), "abc");
    EXPECT_FALSE(t->setCtx(c));
    c->z = 1;
    EXPECT_TRUE(t->setCtx(c));
    EXPECT_EQ(lineTexts(t, 0).front(), "abcd");
}

TEST(LineBreaking, TextsSharingWordWidthsMeasureAWordOnceOnItsSurface) {
    FakeMeasuring fm;
    auto widths = std::make_shared<wordWidths>();
    auto lay = [&widths] {
        textPresenterRef t = textPresenter::make();
        t->sharedWordWidths = widths;
        for (const char* p : {"alpha beta gamma", "gamma beta alpha"}) t->addQuickStr(t->addPrep(nullptr), p, nullptr);
        t->setWrapAndWidth(100, true);
        return t;
    };
    lay();
    const int measured = fm.surface->measures;
    EXPECT_GT(measured, 0);
    textPresenterRef again = lay();
    EXPECT_EQ(fm.surface->measures, measured);  // every word was known
    EXPECT_EQ(lineTexts(again, 0), lineTexts(layPlain({"alpha beta gamma"}, 100), 0));
    // On another surface the words are measured there, not taken from the first.
    auto wide = std::make_shared<FakeSurface>();
    wide->widths['a'] = 30;
    textUtils::PRIVbGraphics = wide;
    textPresenterRef there = lay();
    EXPECT_GT(wide->measures, 0);
    EXPECT_EQ(lineTexts(there, 0), lineTexts(layPlain({"alpha beta gamma"}, 100), 0));
    EXPECT_NE(lineTexts(there, 0), lineTexts(again, 0));
}

// Loops that could never end must end: indents wider than the text, empty
// runs at a negative free width, and the user cancelling during the cut.
TEST(LineBreaking, NegativeFreeWidthStillAdvances) {
    FakeMeasuring fm;
    paragStyleRef s = parStyle("texte");
    s->dxLeft = 60;
    s->dxRight = 60;
    textPresenterRef t = layText({{{{"abc", nullptr}, {"", nullptr}, {"de", nullptr}}, s}, {{{"", nullptr}}, s}}, 100);
    EXPECT_EQ(lineTexts(t, 0), (std::vector<std::string>{"a", "b", "c", "", "", "d", "e", ""}));
    EXPECT_EQ(lineTexts(t, 1), (std::vector<std::string>{""}));
    EXPECT_EQ(textPresenter::lengthOf(*t->chops[0], *layoutOf(t, 0)), 6);
    s->dxFirst = 500;  // only the first line too
    t->recalcAfter(true);
    EXPECT_EQ(lineTexts(t, 0).size(), 8u);
}

TEST(LineBreaking, CancelDuringCutEndsWithConsistentLines) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"one two three four five six seven eight nine ten"}, 200);
    ASSERT_GT(lineTexts(t, 0).size(), 2u);
    const std::vector<std::string> good = lineTexts(t, 0);

    static int polls;
    polls = 0;
    textUtils::userCancelled = [] { return ++polls > 1; };
    t->recalcAfter(true);
    textUtils::userCancelled = nullptr;
    // Every character is on exactly one line, and the paragraph waits for a new layout.
    std::string joined;
    for (const std::string& l : lineTexts(t, 0)) joined += l;
    EXPECT_EQ(joined, t->chops[0]->xtractData());
    EXPECT_GT(t->chops[0]->dirtyAt, 0);
    t->recalcAfter(false);
    EXPECT_EQ(lineTexts(t, 0), good);
    EXPECT_EQ(t->chops[0]->dirtyAt, 0);

    // Cancelled from the start: still ends.
    textUtils::userCancelled = [] { return true; };
    t->recalcAfter(true);
    textUtils::userCancelled = nullptr;
    joined.clear();
    for (const std::string& l : lineTexts(t, 0)) joined += l;
    EXPECT_EQ(joined, t->chops[0]->xtractData());
}

TEST(LineBreaking, ACancelEndsWithTheLayoutItWasAskedIn) {
    // The platform's cancel, asked (as Escape typed during a yield) at the
    // start of one layout pass only.
    FakeMeasuring fm;
    static bool cancelNow;
    cancelNow = true;
    textUtils::userCancelled = [] { return plat::userCancelled(); };
    textUtils::profilerStart = [](int32_t, const std::string&) {
        if (cancelNow) plat::requestUserCancel();
    };
    const std::string words = "one two three four five six seven eight nine ten";
    textPresenterRef first = layPlain({words}, 200);
    cancelNow = false;
    EXPECT_GT(first->chops[0]->dirtyAt, 0);  // cut short: laid out again later
    textPresenterRef second = layPlain({words}, 200);
    EXPECT_GT(lineTexts(second, 0).size(), 2u);
    EXPECT_EQ(second->chops[0]->dirtyAt, 0);
    EXPECT_FALSE(plat::userCancelled());
    first->recalcAfter(false);
    EXPECT_EQ(lineTexts(first, 0), lineTexts(second, 0));
    textUtils::profilerStart = nullptr;
    textUtils::userCancelled = nullptr;
}
