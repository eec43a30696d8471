// Link runs: where they record their drawing, how the page finds the link
// under a point, and their trace form.
#include <gtest/gtest.h>

#include "HelpTestSupport.h"
#include "help/hyperPresenter.h"
#include "help/hyperString.h"

namespace {

using texttest::RecordingSurface;

struct Box {
    double x, y, w, h;
};

void expectRect(const bRectRef& r, Box b) {
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->undefined());
    EXPECT_DOUBLE_EQ(r->x(), b.x);
    EXPECT_DOUBLE_EQ(r->y(), b.y);
    EXPECT_DOUBLE_EQ(r->w(), b.w);
    EXPECT_DOUBLE_EQ(r->h(), b.h);
}

// Pages of fixed-width text (10 px a character, lines 12 high, ascent 9),
// drawn at the origin on a surface that keeps every line in view.
class LinkZones : public ::testing::Test {
protected:
    texttest::FakeMeasuring measuring;
    std::shared_ptr<RecordingSurface> surface = std::make_shared<RecordingSurface>();
    hyperPresenterRef page = hyperPresenter::make();

    hyperStringRef link(int32_t paragraph, const std::string& text, const std::string& dest = "C1-26") {
        hyperStringRef l = hyperString::make(helpLink::page, dest, text, nullptr);
        page->addQuickTxt(paragraph, l);
        return l;
    }
    void layAndDraw(int32_t width) {
        page->setWrap(true);
        page->setWidth(width);
        page->recalcWrapOrWidth();
        page->txtPres->draw(surface, 0, 0, 0);
    }
};

TEST_F(LinkZones, aLinkOnOneLineRecordsOnlyItsFirstZoneAndAnswersUpToItsEdges) {
    const int32_t p = page->addPrep(nullptr);
    page->addQuickStr(p, "ab ", nullptr);
    hyperStringRef l = link(p, "link");
    layAndDraw(300);
    expectRect(l->zone, {30, 0, 40, 12});
    ASSERT_TRUE(l->zone2);
    EXPECT_TRUE(l->zone2->undefined());
    for (auto [x, y, inside] : std::vector<std::tuple<int, int, bool>>{
             {30, 0, true}, {70, 12, true}, {50, 6, true}, {29, 6, false}, {71, 6, false}, {50, 13, false}}) {
        EXPECT_EQ(l->overMe(x, y), inside) << x << "," << y;
        EXPECT_EQ(page->Loc2Url(x, y) == l, inside) << x << "," << y;
    }
}

TEST_F(LinkZones, aLinkBrokenOverTwoLinesAnswersOnBothPartsAndNotBetweenThem) {
    const int32_t p = page->addPrep(nullptr);
    page->addQuickStr(p, "aaaaa ", nullptr);
    hyperStringRef l = link(p, "bb cccc ");
    page->addQuickStr(p, "dd", nullptr);
    layAndDraw(100);
    // "aaaaa bb " fills the first line; "cccc dd" is the second.
    expectRect(l->zone, {60, 0, 30, 12});
    expectRect(l->zone2, {0, 12, 50, 12});
    EXPECT_EQ(page->Loc2Url(75, 5), l);
    EXPECT_EQ(page->Loc2Url(20, 18), l);
    EXPECT_EQ(page->Loc2Url(30, 5), nullptr);   // first line, before the link
    EXPECT_EQ(page->Loc2Url(60, 18), nullptr);  // second line, after the link
}

// A caption the line breaks inside is drawn up to its last word on the first
// line, so that its underline stops there; its zone keeps the space, and the
// line's other runs stand where they stood.
TEST_F(LinkZones, aBrokenCaptionIsDrawnWithoutTheSpacesTheLineBreaksAfter) {
    struct Case {
        std::string before, caption, after;
        int32_t width;
        std::vector<std::string> drawn;
        Box zone, zone2;
    };
    const std::vector<Case> cases = {
        // One space at the break, then two.
        {"aaaaa ", "bb cccc ", "dd", 100, {"aaaaa @0,9", "bb@60,9", "cccc @0,21", "dd@50,21"},
         {60, 0, 30, 12}, {0, 12, 50, 12}},
        {"aaaa ", "bb  cccc", "", 100, {"aaaa @0,9", "bb@50,9", "cccc@0,21"}, {50, 0, 40, 12}, {0, 12, 40, 12}},
        // The whole caption on one line keeps its own trailing space.
        {"a ", "bb ", "cc", 300, {"a @0,9", "bb @20,9", "cc@50,9"}, {20, 0, 30, 12}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        page = hyperPresenter::make();
        surface = std::make_shared<RecordingSurface>();
        const int32_t p = page->addPrep(nullptr);
        page->addQuickStr(p, c.before, nullptr);
        hyperStringRef l = link(p, c.caption);
        if (!c.after.empty()) page->addQuickStr(p, c.after, nullptr);
        layAndDraw(c.width);
        EXPECT_EQ(surface->drawn, c.drawn);
        expectRect(l->zone, c.zone);
        if (c.zone2.w > 0) expectRect(l->zone2, c.zone2);
        else EXPECT_TRUE(l->zone2->undefined());
    }
}

TEST_F(LinkZones, aWholeDrawingEmptiesTheSecondZone) {
    const int32_t p = page->addPrep(nullptr);
    page->addQuickStr(p, "aaaaa ", nullptr);
    hyperStringRef l = link(p, "bb cccc");
    layAndDraw(100);
    ASSERT_FALSE(l->zone2->undefined());
    l->vDraw(surface, 5, 50, true);
    expectRect(l->zone, {5, 41, 70, 12});
    EXPECT_TRUE(l->zone2->undefined());
    EXPECT_EQ(l->zone2->toStr(), "[ rect is undefined? ]");
    EXPECT_FALSE(l->overMe(20, 18));  // where the continuation was
    EXPECT_FALSE(l->overMe(0, 0));    // the emptied rectangle's origin
}

TEST_F(LinkZones, overlappingLinksGiveTheFirstInTextOrder) {
    const int32_t p0 = page->addPrep(nullptr);
    page->addQuickStr(p0, "plain", nullptr);
    hyperStringRef first = link(p0, "first", "I0-1");
    const int32_t p1 = page->addPrep(nullptr);
    hyperStringRef second = link(p1, "second", "I0-2");
    hyperStringRef third = link(p1, "third", "I0-3");
    layAndDraw(300);
    // All three drawn again over the same place.
    third->vDraw(surface, 0, 9, false);
    second->vDraw(surface, 0, 9, false);
    first->vDraw(surface, 0, 9, false);
    EXPECT_EQ(page->Loc2Url(10, 5), first);
    first->vDraw(surface, 200, 100, false);
    EXPECT_EQ(page->Loc2Url(10, 5), second);
}

TEST_F(LinkZones, plainRunsAndUndrawnLinksGiveNone) {
    page->addQuick("only plain text here", nullptr, nullptr);
    const int32_t p = page->addPrep(nullptr);
    page->addQuickStr(p, "and more", nullptr);
    layAndDraw(300);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {10, 5}, {50, 20}})
        EXPECT_EQ(page->Loc2Url(x, y), nullptr) << x << "," << y;
    // A link never drawn has an undefined zone at the origin: not a target.
    hyperPresenterRef fresh = hyperPresenter::make();
    const int32_t q = fresh->addPrep(nullptr);
    fresh->addQuickTxt(q, hyperString::make(helpLink::page, "I00", "x", nullptr));
    EXPECT_EQ(fresh->Loc2Url(0, 0), nullptr);
}

TEST_F(LinkZones, theTraceFormShowsTheZoneBeforeAndAfterDrawing) {
    hyperStringRef l = hyperString::make(helpLink::pdf, "A0 Processus.pdf", "Processus.PDF", nullptr);
    EXPECT_EQ(l->toStr(), " <a href:'A0 Processus.pdf' class:2 rect:[ rect is undefined? ]>Processus.PDF</a>");
    l->vDraw(surface, 5, 20, true);
    EXPECT_EQ(l->toStr(), " <a href:'A0 Processus.pdf' class:2 rect:[xy:5,11 wh:130,12]>Processus.PDF</a>");
    texttest::TraceCapture capture;
    l->dump("  ");
    ASSERT_EQ(capture.rows.size(), 1u);
    EXPECT_EQ(capture.rows[0], "  (13)  <a href:'A0 Processus.pdf' class:2 rect:[xy:5,11 wh:130,12]>Processus.PDF</a>");
}

TEST(HyperString, defineSetsTheLinkAndKeepsTheStyleWhenNoneIsGiven) {
    textStyleRef style = textStyle::make();
    hyperStringRef l = hyperString::make(helpLink::page, "I00", "Index", style);
    EXPECT_EQ(l->tStyle, style);
    ASSERT_TRUE(l->zone);
    EXPECT_TRUE(l->zone->undefined());
    l->define(helpLink::view, "Zon2", "Plan", nullptr);
    EXPECT_EQ(l->mode, helpLink::view);
    EXPECT_EQ(l->dest, "Zon2");
    EXPECT_EQ(l->tData, "Plan");
    EXPECT_EQ(l->tStyle, style);
    l->define(helpLink::pdf, "x.pdf");
    EXPECT_EQ(l->tData, "Plan");
    EXPECT_EQ(l->dest, "x.pdf");
    // The empty constructor sets nothing: no zone until define.
    hyperString bare;
    EXPECT_FALSE(bare.zone);
    EXPECT_FALSE(bare.overMe(0, 0));
    bare.define(helpLink::page, "I00");
    EXPECT_TRUE(bare.zone);
}

TEST(HyperPresenter, builderOperationsAppendInOrderAndLayOutOnlyWhenAsked) {
    texttest::FakeMeasuring measuring;
    hyperPresenterRef page = hyperPresenter::make();
    EXPECT_EQ(page->addPrep(nullptr), 0);
    page->addQuick("", nullptr, nullptr);
    for (int i = 0; i < 3; ++i) page->addQuick("p", nullptr, nullptr);
    EXPECT_EQ(page->addPrep(nullptr), 5);
    EXPECT_EQ(texttest::runs(page->txtPres), "|[]|[p]|[p]|[p]|");
    // Runs go to the paragraph named, even after later paragraphs.
    page->addQuickStr(0, "a", nullptr);
    page->addQuickTxt(0, hyperString::make(helpLink::page, "I00", "b", nullptr));
    EXPECT_EQ(texttest::runs(page->txtPres), "[a][b]|[]|[p]|[p]|[p]|");
    EXPECT_THROW(page->addQuickStr(6, "x", nullptr), plat::OutOfBoundsException);
    EXPECT_THROW(page->addQuickTxt(-1, textString::make("x")), plat::OutOfBoundsException);
    page->setWrap(true);
    page->setWidth(80);
    EXPECT_FALSE(texttest::layoutOf(page->txtPres, 2));
    page->recalcWrapOrWidth();
    EXPECT_TRUE(texttest::layoutOf(page->txtPres, 2));
    EXPECT_DOUBLE_EQ(page->txtPres->width, 80);
}

TEST(HyperPresenter, unstyledParagraphsAndRunsTakeThePageDefaults) {
    texttest::FakeMeasuring measuring;
    auto surface = std::make_shared<RecordingSurface>();
    hyperPresenterRef page = hyperPresenter::make();
    paragStyleRef wide = paragStyle::make();
    wide->dxLeft = 25;
    textStyleRef big = textStyle::make();
    big->tSize = 19;
    big->tFont = "Georgia";
    page->defaultStyle(wide, big);
    EXPECT_FALSE(page->txtPres->styleRestrictions);
    page->addQuick("abc", nullptr, nullptr);
    page->setWidth(300);
    page->recalcWrapOrWidth();
    page->txtPres->draw(surface, 0, 0, 0);
    ASSERT_EQ(surface->drawn.size(), 1u);
    EXPECT_EQ(surface->drawn[0], "abc@25,9");
    EXPECT_EQ(surface->font, "Georgia");
    EXPECT_EQ(surface->size, 19);
}

}  // namespace
