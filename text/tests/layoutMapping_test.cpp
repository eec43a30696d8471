// Point and character mapping, vertical caret moves, caret and selection,
// with characters 10 wide and lines 12 high.
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutTestSupport.h"

using namespace texttest;

namespace {

// Paragraph 0 wraps at 80 into "abcdef " (1-7) and "ghij" (8-11, CR 12);
// paragraph 1 is "xy" (13-14); the end is 15.
textPresenterRef twoParagraphs() { return layPlain({"abcdef ghij", "xy"}, 80); }

struct Where {
    int32_t ch;
    double x, y;
    int32_t line, parag;
};

void expectAt(const textLocatorRef& l, const Where& w, const std::string& what) {
    EXPECT_EQ(l->ch, w.ch) << what;
    EXPECT_EQ(l->x, w.x) << what;
    EXPECT_EQ(l->y, w.y) << what;
    EXPECT_EQ(l->wrapLine, w.line) << what;
    EXPECT_EQ(l->pgiNo, w.parag) << what;
    EXPECT_EQ(l->h, 12) << what;
    EXPECT_EQ(l->pleaseRefresh, 0) << what;
}

}  // namespace

TEST(PointToCharacter, HitTable) {
    FakeMeasuring fm;
    textPresenterRef t = twoParagraphs();
    struct Case {
        const char* what;
        double x, y;
        Where at;
    } cases[] = {
        {"left of the first line", -5, 5, {1, 0, 0, 0, 0}},
        {"left half of a character", 25, 5, {3, 20, 0, 0, 0}},
        {"right half: the nearer edge", 26, 5, {4, 30, 0, 0, 0}},
        {"right of a wrapped line: start of the next", 200, 5, {8, 70, 0, 0, 0}},
        {"on the boundary between lines: the upper", 5, 12, {1, 0, 0, 0, 0}},
        {"just below it: the lower", 5, 13, {8, 0, 12, 1, 0}},
        {"right half of a line's first character", 6, 13, {9, 10, 12, 1, 0}},
        {"right of a paragraph's last line: before its CR", 200, 20, {12, 40, 12, 1, 0}},
        {"on the boundary between paragraphs: the upper", 200, 24, {12, 40, 12, 1, 0}},
        {"second paragraph", 15, 30, {14, 10, 24, 0, 1}},
        {"above the text: first position", 55, -10, {1, 0, 0, 0, 0}},
        {"below a wrapped text: the end", 15, 100, {15, 20, 24, 0, 1}},
    };
    for (const Case& c : cases) {
        textLocatorRef l = textLocator::make();
        l->setXY(c.x, c.y);
        t->loc2char(c.x, c.y, l);
        expectAt(l, c.at, c.what);
        EXPECT_EQ(l->src, t) << c.what;
    }
    // Below a text that does not wrap: the point at width + 1 on the last line.
    textPresenterRef u = layPlain({"abc", "defgh"}, 30, false);
    textLocatorRef l = textLocator::make();
    u->loc2char(200, 100, l);
    EXPECT_EQ(l->ch, 4 + 4);  // x = 31 in "defgh": after "def"
    EXPECT_EQ(l->x, 30);
}

TEST(PointToCharacter, RunBoundaryTakesTheLeftStyle) {
    FakeMeasuring fm;
    textStyleRef A = charStyle("A"), B = charStyle("B");
    textPresenterRef t = layText({{{{"ab", A}, {"cd", B}}, nullptr}}, 100);
    textLocatorRef l = textLocator::make();
    t->loc2char(20, 5, l);
    EXPECT_EQ(l->ch, 3);
    EXPECT_EQ(l->peekTxStyle, A);
    t->loc2char(35, 5, l);
    EXPECT_EQ(l->ch, 4);
    EXPECT_EQ(l->peekTxStyle, B);
    t->loc2char(26, 5, l);  // right half of the second run's first character
    EXPECT_EQ(l->ch, 4);
    EXPECT_EQ(l->x, 30);
    t->loc2char(-3, 5, l);
    EXPECT_EQ(l->peekTxStyle, t->defaultTextStyle ? t->defaultTextStyle : textUtils::getDefaultTextStyle());
    EXPECT_NE(l->peekPgStyle, nullptr);

    // Character to point: a caret at a run's start takes the style on its left.
    t->char2Loc(3, l);
    EXPECT_EQ(l->x, 20);
    EXPECT_EQ(l->peekTxStyle, A);
    t->char2Loc(4, l);
    EXPECT_EQ(l->peekTxStyle, B);
    t->char2Loc(1, l);
    EXPECT_EQ(l->peekTxStyle, textUtils::getDefaultTextStyle());
}

TEST(CharacterToPoint, CaretTable) {
    FakeMeasuring fm;
    textPresenterRef t = twoParagraphs();
    const std::pair<int32_t, Where> cases[] = {
        {1, {1, 0, 0, 0, 0}},     {7, {7, 60, 0, 0, 0}},
        {8, {8, 0, 12, 1, 0}},    // after a wrapped line: start of the next
        {12, {12, 40, 12, 1, 0}}, // the CR: after the paragraph's last character
        {13, {13, 0, 24, 0, 1}},  {15, {15, 20, 24, 0, 1}},
        {-5, {-5, 0, 0, 0, 0}},   // held at 0 for the geometry, ch kept
        {23, {23, 20, 24, 0, 1}}, // length + 9: the end
    };
    for (const auto& [ch, at] : cases) {
        textLocatorRef l = textLocator::make();
        l->setCH(ch);
        t->char2Loc(ch, l);
        expectAt(l, at, "ch " + plat::Str(ch));
    }
    // And back: every caret position maps to itself through its point.
    for (int32_t ch = 1; ch <= 15; ++ch) {
        if (ch == 8) continue;  // drawn at the end of line 0 and the start of line 1 alike
        textLocatorRef l = textLocator::make(), back = textLocator::make();
        t->char2Loc(ch, l);
        t->loc2char(l->x, l->y + 1, back);
        EXPECT_EQ(back->ch, ch);
    }
}

TEST(CharacterToPoint, EmptyTextUsesThePlaceholder) {
    FakeMeasuring fm;
    textPresenterRef t = textPresenter::make();
    textLocatorRef l = textLocator::make();
    l->pgiNo = 7;
    t->char2Loc(3, l);
    EXPECT_EQ(l->x, 0);
    EXPECT_EQ(l->y, 0);
    EXPECT_EQ(l->h, 12);
    EXPECT_EQ(l->src, nullptr);
    EXPECT_EQ(l->pgiNo, 7);
    t->loc2char(40, 40, l);
    EXPECT_EQ(l->ch, 1);
    EXPECT_EQ(l->src, nullptr);
    t->caretChangeWrapline(l, 1);
    EXPECT_EQ(l->ch, 1);
    EXPECT_EQ(l->pleaseRefresh, 1);
}

TEST(CharacterToPoint, NilLocatorAndUnplaceablePoint) {
    FakeMeasuring fm;
    textPresenterRef t = twoParagraphs();
    EXPECT_THROW(t->char2Loc(1, textLocatorRef()), NilObjectException);
    EXPECT_THROW(t->loc2char(1, 1, textLocatorRef()), NilObjectException);
    TraceCapture tc;
    textLocatorRef l = textLocator::make();
    l->ch = 99;
    t->loc2char(3, std::nan(""), l);
    EXPECT_EQ(l->ch, 99);
    ASSERT_EQ(tc.rows.size(), 1u);
    EXPECT_EQ(tc.rows[0].rfind("char2Loc() --> CHLOC was not initializd! mx,my=3,", 0), 0u);
}

TEST(CharacterToPoint, BatchPlacesSortedLocatorsInOneWalk) {
    FakeMeasuring fm;
    textPresenterRef t = twoParagraphs();
    std::vector<textLocatorRef> ls;
    for (int32_t ch : {1, 8, 8, 13, 15}) {
        ls.push_back(textLocator::make());
        ls.back()->setCH(ch);
    }
    ls[3]->pleaseRefresh = 0;  // no request: keeps its old point
    ls[3]->x = -50;
    t->char2Loc(ls);
    EXPECT_EQ(ls[0]->x, 0);
    EXPECT_EQ(ls[1]->y, 12);
    EXPECT_EQ(ls[2]->y, 12);
    EXPECT_EQ(ls[2]->ch, 8);
    EXPECT_EQ(ls[3]->x, -50);
    EXPECT_EQ(ls[4]->x, 20);
    EXPECT_EQ(ls[4]->pgiNo, 1);
    for (size_t i : {0, 1, 2, 4}) EXPECT_EQ(ls[i]->pleaseRefresh, 0);
}

TEST(CaretMove, UpAndDownKeepTheColumn) {
    FakeMeasuring fm;
    // Lines: "abc " (1-4), "defghij " (5-12), "klm" (13-15, CR 16); "xyz" (17-19); end 20.
    textPresenterRef t = layPlain({"abc defghij klm", "xyz"}, 80);
    ASSERT_EQ(lineTexts(t, 0), (std::vector<std::string>{"abc ", "defghij ", "klm"}));
    struct Case {
        int32_t from, direction, to;
    } cases[] = {
        {3, 1, 7},
        {12, -1, 4},   // into a wrapped line: before its last character
        {12, 1, 16},   // into a paragraph's last line: after its last character
        {2, -1, 1},    // first line
        {18, 1, 20},   // last line: the end of the text
        {18, -1, 14},  // across the paragraph boundary
        {16, 1, 20},
        {0, 1, 5},     // before the first position: from the first line
        {5, 0, 5},
    };
    for (const Case& c : cases) {
        textLocatorRef l = textLocator::make();
        l->ch = c.from;
        t->caretChangeWrapline(l, c.direction);
        EXPECT_EQ(l->ch, c.to) << c.from << " by " << c.direction;
        EXPECT_EQ(l->pleaseRefresh, 1);
    }
}

TEST(CaretAndSelection, Rectangles) {
    FakeMeasuring fm;
    textPresenterRef t = twoParagraphs();
    auto g = std::make_shared<RecordingSurface>();
    const plat::Color blue(0, 0, 255);
    auto rect = [&](size_t i) {
        const RecordingSurface::Fill& f = g->fills.at(i);
        EXPECT_FALSE(f.oval);
        EXPECT_EQ(f.colour, blue);
        return std::vector<double>{f.x, f.y, f.w, f.h};
    };

    textLocatorRef caret = textLocator::make();
    t->char2Loc(10, caret);  // line 1, x 20
    t->drawCaret(g, 5, 7, false, blue, caret);
    EXPECT_TRUE(g->fills.empty());
    t->drawCaret(g, 5, 7, true, blue, caret);
    EXPECT_EQ(rect(0), (std::vector<double>{25, 18, 1, 14}));

    // One line: from x 10 to x 40.
    g->fills.clear();
    textLocatorRef a = textLocator::make(), b = textLocator::make();
    t->char2Loc(2, a);
    t->char2Loc(5, b);
    t->drawSelection(g, 0, 0, blue, b, a);  // either order
    EXPECT_EQ(rect(0), (std::vector<double>{9, -1, 32, 14}));
    b->x = 150;  // beyond the width: stops at it
    t->drawSelection(g, 0, 0, blue, a, b);
    EXPECT_EQ(rect(1), (std::vector<double>{9, -1, 80 - 10 + 2, 14}));

    // Adjacent lines of a paragraph: three rectangles, the middle one 2 high.
    g->fills.clear();
    t->char2Loc(3, a);   // line 0, x 20
    t->char2Loc(10, b);  // line 1, x 20
    t->drawSelection(g, 5, 7, blue, a, b);
    ASSERT_EQ(g->fills.size(), 3u);
    EXPECT_EQ(rect(0), (std::vector<double>{24, 6, 62, 13}));
    EXPECT_EQ(rect(1), (std::vector<double>{4, 18, 82, 2}));
    EXPECT_EQ(rect(2), (std::vector<double>{4, 19, 22, 14}));

    // Across paragraphs: the band covers the lines between.
    g->fills.clear();
    t->char2Loc(14, b);  // paragraph 1, x 10, y 24
    t->drawSelection(g, 0, 0, 0, 80, blue, a, b);
    EXPECT_EQ(rect(1), (std::vector<double>{-1, 11, 82, 14}));
    EXPECT_EQ(rect(2), (std::vector<double>{-1, 24, 12, 14}));
}
