// Drawing the whole text and page by page, with characters 10 wide and
// lines 12 high (ascent 9).
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

using namespace texttest;

namespace {

paragStyleRef spaced(double before, double line, double after = 0, const std::string& name = "texte") {
    paragStyleRef s = parStyle(name);
    s->dyBefore = before;
    s->dyLine = line;
    s->dyAfter = after;
    return s;
}

struct PageEnd {
    int32_t parag, line;
    bool inactive;
};

PageEnd pageEnd(const textLocatorRef& l) { return {l->pgiNo, l->wrapLine, l->inactive}; }

bool operator==(const PageEnd& a, const PageEnd& b) {
    return a.parag == b.parag && a.line == b.line && a.inactive == b.inactive;
}

std::ostream& operator<<(std::ostream& o, const PageEnd& p) {
    return o << "(" << p.parag << "," << p.line << "," << p.inactive << ")";
}

}  // namespace

TEST(Paging, ParagraphSplitAcrossPages) {
    FakeMeasuring fm;
    // Three lines "aaa ", "bbb ", "ccc" of height 12, line spacing 2, 3 before.
    textPresenterRef t = layText({{{{"aaa bbb ccc", nullptr}}, spaced(3, 2)}}, 40);
    auto g = std::make_shared<RecordingSurface>();
    textLocatorRef l = textLocator::make();
    t->drawInto(g, 0, 0, 999, 30, l);  // two lines fit (the second against 13 left), the third not
    EXPECT_EQ(pageEnd(l), (PageEnd{0, 2, true}));
    EXPECT_EQ(l->h, 3 + 28);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"aaa @0,12", "bbb @0,26"}));

    g->drawn.clear();
    t->drawInto(g, 0, 0, 999, 12, l);  // the third line at the page top, without the space before
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"ccc@0,9"}));
    EXPECT_EQ(pageEnd(l), (PageEnd{1, 0, false}));

    g->drawn.clear();
    t->drawInto(g, 0, 0, 999, 30, l);  // everything placed already
    EXPECT_EQ(pageEnd(l), (PageEnd{1, 0, false}));
    EXPECT_TRUE(g->drawn.empty());
}

TEST(Paging, SpaceBeforeCountsInTheRoom) {
    FakeMeasuring fm;
    textPresenterRef t = layText({{{{"aaa bbb ccc", nullptr}}, spaced(3, 2)}}, 40);
    textLocatorRef l = textLocator::make();
    t->drawInto(nullptr, 0, 0, 999, 28, l);  // the second line would end at 29
    EXPECT_EQ(pageEnd(l), (PageEnd{0, 1, true}));
    EXPECT_EQ(l->h, 3 + 14);
}

TEST(Paging, LastLineAddsTheSpaceAfter) {
    FakeMeasuring fm;
    textPresenterRef t = layText({{{{"aaa", nullptr}}, spaced(0, 0, 5)}, {{{"bbb", nullptr}}, nullptr}}, 40);
    auto g = std::make_shared<RecordingSurface>();
    textLocatorRef l = textLocator::make();
    t->drawInto(g, 0, 0, 999, 100, l);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"aaa@0,9", "bbb@0,26"}));  // 12 + 5 below the first
}

TEST(Paging, ChaptersAndPageBreaksOpenPages) {
    FakeMeasuring fm;
    paragStyleRef chap = parStyle("chapitre");
    textPresenterRef t = layText(
        {
            {{{"t0", nullptr}}, nullptr},
            {{{"c1", nullptr}}, chap},                      // chapter after text: new page
            {{{"c2", nullptr}}, chap},                      // chapter after chapter: same page
            {{{"t3", nullptr}}, nullptr},
            {{{"\fp4", nullptr}}, nullptr},                 // page-break run first: new page
            {{{"t5", nullptr}, {"\fx", nullptr}}, nullptr},  // not in the first run: same page
            {{{"t\f6", nullptr}}, nullptr},                 // not first in the run: same page
        },
        100);
    textUtils::presenterWasChapter = false;
    textLocatorRef l = textLocator::make();
    std::vector<PageEnd> ends;
    for (int page = 0; page < 10 && !(page > 0 && !l->inactive); ++page) {
        t->drawInto(nullptr, 0, 0, 100, 1000, l);
        ends.push_back(pageEnd(l));
    }
    EXPECT_EQ(ends, (std::vector<PageEnd>{{1, 0, true}, {4, 0, true}, {7, 0, false}}));

    // Drawing the same pages on a surface ends them at the same places.
    textUtils::presenterWasChapter = false;
    auto g = std::make_shared<RecordingSurface>();
    textLocatorRef d = textLocator::make();
    for (const PageEnd& e : ends) {
        t->drawInto(g, 0, 0, 100, 1000, d);
        EXPECT_EQ(pageEnd(d), e);
    }
    EXPECT_EQ(g->drawn.size(), 8u);  // paragraph 5 draws two runs
}

TEST(Paging, LineTallerThanThePageStillProgresses) {
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"aaa bbb ccc", "d"}, 40);  // lines 12 high
    for (double pageHeight : {5.0, 0.0, -10.0}) {
        textLocatorRef l = textLocator::make();
        int pages = 0;
        do {
            t->drawInto(nullptr, 0, 0, 40, pageHeight, l);
            ++pages;
        } while (l->inactive && pages < 100);
        EXPECT_EQ(pages, 4) << pageHeight;  // one line a page
        EXPECT_EQ(l->pgiNo, 2);
    }
    // A page that holds one line but not the next still ends before the next.
    textLocatorRef l = textLocator::make();
    t->drawInto(nullptr, 0, 0, 40, 20, l);
    EXPECT_EQ(pageEnd(l), (PageEnd{0, 1, true}));
}

TEST(Drawing, WholeTextAtExactParagraphTops) {
    FakeMeasuring fm;
    paragStyleRef half = spaced(0.5, 0);  // drawn without it, counted in the height
    textPresenterRef t =
        layText({{{{"a", nullptr}}, half}, {{{"b", nullptr}}, half}, {{{"c", nullptr}}, half}}, 100);
    ASSERT_EQ(layoutOf(t, 0)->height, 12.5);
    auto g = std::make_shared<RecordingSurface>();
    t->draw(g, 0, 100, 0);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"a@0,109", "b@0,121", "c@0,134"}));
    EXPECT_FALSE(t->needRedraw);
}

TEST(Drawing, ChapterDotsAlignmentAndCrop) {
    FakeMeasuring fm;
    paragStyleRef chap = parStyle("chapitre");
    paragStyleRef right = parStyle("texte");
    right->align = 3;
    right->dxRight = 10;
    paragStyleRef centre = parStyle("texte");
    centre->align = 2;
    textPresenterRef t = layText(
        {
            {{{"t", nullptr}}, nullptr},
            {{{"c1", nullptr}}, chap},
            {{{"c2", nullptr}}, chap},
            {{{"\fp", nullptr}}, right},
            {{{"mid", nullptr}}, centre},
        },
        100);
    auto g = std::make_shared<RecordingSurface>();
    t->draw(g, 0, 0, 0);
    // Three grey dots 12 apart on the top edge of c1 (y 12) and of the page break (y 36).
    ASSERT_EQ(g->fills.size(), 6u);
    const double xs[] = {35, 47, 59, 30, 42, 54};
    const double ys[] = {9, 9, 9, 33, 33, 33};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g->fills[i].x, xs[i]);
        EXPECT_EQ(g->fills[i].y, ys[i]);
        EXPECT_EQ(g->fills[i].w, 6);
        EXPECT_TRUE(g->fills[i].oval);
        EXPECT_EQ(g->fills[i].colour, plat::Color(0x99, 0x99, 0x99));
    }
    // Right alignment ends the line at width - dxRight; centring halves the free space.
    EXPECT_EQ(g->drawn[3], "p@80,45");
    EXPECT_EQ(g->drawn[4], "mid@35,57");

    // A crop width cuts the line's text.
    textPresenterRef u = layPlain({"abcdef"}, 0, false);
    g->drawn.clear();
    u->draw(g, 0, 0, 25);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"crop:abcdef@0,9/25"}));
}

TEST(Drawing, ParagraphsOutOfViewAreSkipped) {
    struct Band : RecordingSurface {
        bool inView(double, double y, double, double h) const override { return y + h >= 20 && y <= 30; }
    };
    FakeMeasuring fm;
    textPresenterRef t = layPlain({"p0", "p1", "p2", "p3"}, 100);
    auto g = std::make_shared<Band>();
    t->draw(g, 0, 0, 0);
    EXPECT_EQ(g->drawn, (std::vector<std::string>{"p1@0,21", "p2@0,33"}));
    // Without a width every paragraph is drawn.
    t->setWidth(0);
    g->drawn.clear();
    t->draw(g, 0, 0, 0);
    EXPECT_EQ(g->drawn.size(), 4u);
}
