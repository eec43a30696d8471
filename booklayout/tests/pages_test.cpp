// The book page: its rectangles from the geometry, its stored list read
// with its clamps, its copies, and how it draws on screen and on paper.
#include <gtest/gtest.h>

#include "LayoutViewSupport.h"
#include "booklayout/layoutPage.h"
#include "product/globDrelLook.h"

using namespace booktest;

namespace {

// Supplies one sheet of 816 by 1056. The expected numbers below give a text area of 624 by 888, 72
// from the top, with 120 on the left of a recto and 72 on the left of a verso: 120 + 624 + 72 =
// 816.
class BookPage : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        info = layoutInfo::make(96);
        auto p = paperInfo::make();
        p->width = 816;
        p->height = 1056;
        // The geometry must be prepared before page() is called, because prepareRect() works from
        // it.
        info->preparePage(p);
    }
    // Style, text position and side come first, as prepareRect() derives the rectangles from them;
    // a change made afterwards needs another prepareRect().
    layoutPageRef page(int32_t style, bool onTop, bool verso) {
        auto p = layoutPage::make(view);
        p->setStyle(style, onTop, verso);
        p->prepareRect(info);
        return p;
    }
    layoutInfoRef info;
};

// The expected rectangles are kept as text, so a failure shows the coordinates and an absent area
// can be compared like any other.
struct RectCase {
    const char* name;
    int32_t style;
    bool onTop, verso;
    std::string txtR, imaR;
};

// Two areas share the height of 888 with 24 between them, which leaves 864. Style 2 halves it into
// 432 and 432, style 1 gives the picture a quarter, 216, and the text 648, and style 3 the
// reverse. The lower area of style 1 thus starts at 72 + 216 + 24 = 312.
TEST_F(BookPage, RectanglesFollowStyleTextPositionAndSide) {
    // An area that the style does not have equals a newly made rectangle.
    const std::string none = bRect().toStr();
    const RectCase cases[] = {
        {"verso, style 2, text on top", 2, true, true, bRect(72, 72, 624, 432).toStr(),
         bRect(72, 528, 624, 432).toStr()},
        {"recto, style 2, text below", 2, false, false, bRect(120, 528, 624, 432).toStr(),
         bRect(120, 72, 624, 432).toStr()},
        {"style 0", 0, true, false, bRect(120, 72, 624, 888).toStr(), none},
        {"style 4", 4, false, true, none, bRect(72, 72, 624, 888).toStr()},
        {"style 1, text below", 1, false, false, bRect(120, 312, 624, 648).toStr(), bRect(120, 72, 624, 216).toStr()},
        {"style 3, text on top", 3, true, false, bRect(120, 72, 624, 216).toStr(), bRect(120, 312, 624, 648).toStr()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = page(c.style, c.onTop, c.verso);
        EXPECT_EQ(p->txtR->toStr(), c.txtR);
        EXPECT_EQ(p->imaR->toStr(), c.imaR);
        // The folio line hangs on the bottom of the whole area, 72 + 888, whatever the style and
        // side.
        EXPECT_DOUBLE_EQ(p->folioY, 960);
        EXPECT_EQ(p->pagR->toStr(), bRect(0, 0, 816, 1056).toStr());
    }
}

TEST_F(BookPage, ANewPageHasItsDefaults) {
    auto p = layoutPage::make(view);
    EXPECT_EQ(p->layStyle, 0);
    EXPECT_FALSE(p->textOnTop || p->isVerso);
    // The border is stored in tenths of the pen width: 15 is drawn with a pen of 1.5.
    EXPECT_EQ(p->withImaBorder, 15);
    EXPECT_TRUE(p->dontDrag);
    EXPECT_TRUE(p->CLKID);
    EXPECT_FALSE(p->hasPicture());
    EXPECT_EQ(p->myKind()->k4, "layP");
    EXPECT_EQ(p->getBounds(), p->bounds);
}

// A stored list, in the order style, text position, border, and what the page must hold after
// reading it.
struct StoredCase {
    std::vector<int32_t> stored;
    int32_t style;
    bool onTop;
    int32_t border;
};

// The list may be short, and missing values keep their defaults: {7} gives style 4, text below,
// border 15. In {-2, 5, 500} the style rises to 0, the 5 counts as true and the border falls to
// 120, while a border of -4 becomes 0.
TEST_F(BookPage, TheStoredListIsReadWithItsClampsAndWrittenAsThreeValues) {
    const StoredCase cases[] = {
        {{7}, 4, false, 15},
        {{-2, 5, 500}, 0, true, 120},
        {{3, 0}, 3, false, 15},
        {{}, 0, false, 15},
        {{2, 1, -4}, 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        auto id = dd->asIDsystem(plat::Variant());
        // Builds the properties a stored page is read from: its identity, its class and the list
        // under the page's own key.
        auto props = ddStuff::make();
        props->setGather(id);
        props->setAt("CLASS", plat::Variant(std::static_pointer_cast<plat::Object>(pClassID::make("layP"))));
        auto list = ddArray::make();
        list->a = c.stored;
        props->setAt(layoutPage::kDataKey, plat::Variant(std::static_pointer_cast<plat::Object>(list)));
        auto p = layoutPage::make(view);
        p->pSTUFF(props);
        EXPECT_EQ(p->layStyle, c.style);
        EXPECT_EQ(p->textOnTop, c.onTop);
        EXPECT_EQ(p->withImaBorder, c.border);
        p->dataID->serializeDUMP();  // the owner is told before a dump, as before a write
        // Three values are written back whatever was read: the empty list becomes {0, 0, 15}, and
        // the clamped values replace the stored ones.
        EXPECT_EQ(p->dataID->a, (std::vector<int32_t>{c.style, c.onTop ? 1 : 0, c.border}));
    }
}

TEST_F(BookPage, ACloneKeepsStylePositionBorderAndACopyOfThePicture) {
    auto p = page(3, true, true);
    p->withImaBorder = 40;
    p->myImage->pic = picture(30, 20);
    p->myImage->hasMask = true;
    auto c = std::static_pointer_cast<layoutPage>(p->clone());
    EXPECT_EQ(c->layStyle, 3);
    EXPECT_TRUE(c->textOnTop);
    EXPECT_EQ(c->withImaBorder, 40);
    // The source is a verso, so this shows that the side is not copied.
    EXPECT_FALSE(c->isVerso);
    ASSERT_TRUE(c->hasPicture());
    // Two separate picture objects, so that a change to one page's picture does not reach the
    // other.
    EXPECT_NE(c->myImage->pic, p->myImage->pic);
    EXPECT_EQ(c->myImage->pic->Width(), 30);
    EXPECT_TRUE(c->myImage->hasMask);
    EXPECT_TRUE(c->txtR->undefined());  // rectangles come with the next preparation
    auto none = layoutPage::make(view);
    none->becomes(page(0, false, false));
    EXPECT_FALSE(none->hasPicture());
}

TEST_F(BookPage, APictureOnlyPageTakesNoText) {
    auto p = page(4, false, false);
    auto locator = textLocator::make();
    // Values that would betray a change: a page that took text would store the locator as its
    // start and move it on.
    locator->pgiNo = 3;
    locator->inactive = true;
    p->calcPage(nullptr, story, locator);
    EXPECT_EQ(locator->pgiNo, 3);
    EXPECT_TRUE(locator->inactive);
    // The page's own start also stays at its initial 0 instead of taking the locator's 3.
    EXPECT_EQ(p->myStart->pgiNo, 0);
}

// Draws the page at 0, 0 on a recording surface and returns the drawing operations as text, one
// line for each; the printing flag chooses between paper and screen.
std::vector<std::string> drawn(const layoutPageRef& p, bool printing, int32_t index = 0,
                               const textPresenterRef& text = nullptr, const textLocatorRef& locator = nullptr) {
    auto g = std::make_shared<RecordingSurface>();
    g->forPrinting = printing;
    p->drawPage(nullptr, g, nullptr, text, locator, 0, 0, index, true);
    return g->ops;
}

// Looks for an identical line anywhere in the list, so it proves that something was drawn but not
// in which order.
bool pageHas(const std::vector<std::string>& ops, const std::string& line) {
    return std::find(ops.begin(), ops.end(), line) != ops.end();
}

struct PictureCase {
    const char* name;
    int32_t pw, ph;
    std::string drawnAs;
};

// The picture is scaled to the area's height. 400x300 grows by 432 / 300 = 1.44 to a width of 576,
// leaving 48, or 24 on each side, so it starts at 96. 1000x300 would be 1440 wide, so only 624 /
// 1.44, about 433, of its columns are used, starting at (1000 - 433) / 2, cut down to 283.
TEST_F(BookPage, ThePictureFillsTheAreasHeightCentred) {
    // Style 2, text on top, verso: the picture area is (72, 528, 624, 432).
    const PictureCase cases[] = {
        {"narrower: whole, 24 free each side", 400, 300,
         "picture 400x300 " + box(96, 528, 576, 432) + " from " + box(0, 0, 400, 300)},
        {"wider: its sides cut", 1000, 300, "picture 1000x300 " + box(72, 528, 624, 432) + " from " + box(283, 0, 433, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = page(2, true, true);
        p->myImage->pic = picture(c.pw, c.ph);
        for (bool printing : {false, true}) {
            auto ops = drawn(p, printing);
            EXPECT_TRUE(pageHas(ops, c.drawnAs));
            // The border surrounds the picture as drawn, not the area: the narrow one is outlined
            // at 96 with a width of 576.
            const std::string border = c.pw == 400 ? box(96, 528, 576, 432) : box(72, 528, 624, 432);
            EXPECT_TRUE(pageHas(ops, "rect 0,0,0 pen 1.5 " + border));
        }
    }
}

TEST_F(BookPage, FolioSidesPlaceholderAndWhatPaperLeavesOut) {
    auto recto = page(0, false, false);
    auto verso = page(0, false, true);
    // The folio: black, 16 points bold italic, 24 under the text area; a
    // character is 8 wide at the fake measures.
    EXPECT_TRUE(pageHas(drawn(verso, true, 6), "text 0,0,0 7@72,984"));
    // On a recto the folio ends at the right edge, 744, so its start depends on the digits: 736
    // for "1", 728 for "12". The number is the index plus one.
    EXPECT_TRUE(pageHas(drawn(recto, true, 0), "text 0,0,0 1@" + plat::Str(120 + 624 - 8) + ",984"));
    EXPECT_TRUE(pageHas(drawn(recto, true, 11), "text 0,0,0 12@" + plat::Str(120 + 624 - 16) + ",984"));
    // A picture-only page aligns its folio on the picture area.
    EXPECT_TRUE(pageHas(drawn(page(4, false, true), true, 0), "text 0,0,0 1@72,984"));

    // The text area of 120, 72, 624, 888 drawn in by 7 on each side; it stands in for the text, as
    // drawn() passes no presenter here.
    const std::string placeholder = "fill 238,238,238 " + box(127, 79, 610, 874);
    const std::string sheet = "fill 255,255,255 " + box(0, 0, 816, 1056);
    // Selected before both drawings, or the missing halo on paper would prove nothing.
    recto->setSelected(true);
    const std::string guide = "rect 68,68,187 pen 1 " + box(120, 72, 624, 888);
    auto screen = drawn(recto, false), paper = drawn(recto, true);
    EXPECT_TRUE(pageHas(screen, placeholder) && pageHas(paper, placeholder));
    EXPECT_TRUE(pageHas(screen, sheet) && !pageHas(paper, sheet));
    EXPECT_TRUE(pageHas(screen, guide) && !pageHas(paper, guide));
    // The halo reaches 8 beyond the sheet on each side: 816 + 16 = 832 and 1056 + 16 = 1072.
    EXPECT_TRUE(pageHas(screen, "halo " + box(-8, -8, 832, 1072)) && !pageHas(paper, "halo " + box(-8, -8, 832, 1072)));
    // No picture area, no picture outline.
    for (const auto& op : paper) EXPECT_NE(op.rfind("rect 0,0,0", 0), 0u) << op;

    // A border of 0 is outlined in the guide colour, on paper too, around the empty area.
    auto bare = page(2, true, true);
    bare->withImaBorder = 0;
    EXPECT_TRUE(pageHas(drawn(bare, true), "rect 68,68,187 pen 1 " + box(72, 528, 624, 432)));
    // Set directly, without passing through the stored list, so the limit of 120 has to hold in
    // drawing too: the pen is 12, not 50.
    bare->withImaBorder = 500;
    EXPECT_TRUE(pageHas(drawn(bare, true), "rect 0,0,0 pen 12 " + box(72, 528, 624, 432)));
}

TEST_F(BookPage, TheTextIsDrawnFromThePagesStartAndOnlyOnScreenItMoves) {
    auto p = page(0, false, false);
    auto locator = textLocator::make();
    locator->src = story;
    // The story is wrapped to the width of the text area before calcPage() measures how many
    // paragraphs fit.
    story->setWrapAndWidth(624, true);
    locator->pgiNo = 4;
    p->calcPage(nullptr, story, locator);  // paragraphs 4 to 9
    EXPECT_EQ(p->myStart->pgiNo, 4);
    EXPECT_FALSE(locator->inactive);
    // This locator has not been moved to paragraph 4, so line4 at the top proves that drawing
    // starts from the page's stored start.
    auto running = textLocator::make();
    auto ops = drawn(p, true, 0, story, running);
    EXPECT_TRUE(pageHas(ops, "text 0,0,0 line4@120," + plat::Str(72 + 14)));
    EXPECT_FALSE(std::any_of(ops.begin(), ops.end(), [](const std::string& s) { return s.find("line3@") != s.npos; }));
    EXPECT_EQ(p->bounds->toStr(), bRect().toStr());  // printing moves nothing
    auto g = std::make_shared<RecordingSurface>();
    // The same page on screen, at 50, 60 and with index 2: drawing there also stores the position
    // and the number in the page, which printing left untouched.
    p->drawPage(nullptr, g, nullptr, nullptr, nullptr, 50, 60, 2, false);
    EXPECT_EQ(p->bounds->toStr(), bRect(50, 60, 816, 1056).toStr());
    EXPECT_DOUBLE_EQ(p->loc->x, 50);
    EXPECT_EQ(p->curNo, 2);
}

// ---- sheets ----

TEST(PrintedSheet, PaperPrintableAreaAndWarningColours) {
    auto paper = paperInfo::make();
    paper->width = 816;
    paper->height = 1056;
    paper->limX = {24, 24};
    paper->limY = {19.2, 19.2};
    // The printable area is what the margins leave: 816 - 2 * 24 = 768 and 1056 - 2 * 19.2 =
    // 1017.6, drawn with a height of 1018.
    paper->inWidth = 768;
    paper->inHeight = 1017.6;
    struct Case {
        const char* name;
        bool h, v;
        std::vector<std::string> ops;
    };
    // The frame lies 1 outside the sheet, hence -1 and a size larger by 2.
    const std::string frame = "rect " + rgb(mathAndGraphics::HSB(44, 70, 15)) + " pen 1 " + box(-1, -1, 818, 1058);
    const std::string area = "fill " + rgb(mathAndGraphics::HSB(40, 4, 100)) + " " + box(24, 19.2, 768, 1018);
    const std::string ring = "rect " + rgb(mathAndGraphics::HSB(10, 100, 70)) + " pen 2 " + box(24, 19.2, 768, 1018);
    const std::string calm = "fill " + rgb(mathAndGraphics::HSB(40, 8, 92)) + " " + box(0, 0, 816, 1056);
    const std::string alarm = "fill " + rgb(mathAndGraphics::HSB(20, 30, 100)) + " " + box(0, 0, 816, 1056);
    // An alert in one direction is enough to change the background and add the ring; both together
    // look no different.
    const Case cases[] = {
        {"no alert", false, false, {calm, frame, area}},
        {"vertical only", false, true, {alarm, frame, area, ring}},
        {"both", true, true, {alarm, frame, area, ring}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paper->alertOutsideH = c.h;
        paper->alertOutsideV = c.v;
        auto g = std::make_shared<RecordingSurface>();
        layoutSheet::make()->drawSheet(nullptr, g, 0, 0, paper);
        // The whole list is compared, so the order counts: the area has to cover the background
        // and the ring has to come last.
        EXPECT_EQ(g->ops, c.ops);
        auto printer = std::make_shared<RecordingSurface>();
        printer->forPrinting = true;
        layoutSheet::make()->drawSheet(nullptr, printer, 0, 0, paper);
        // The sheet is a picture of the paper for the screen only; a printer gets nothing.
        EXPECT_TRUE(printer->ops.empty());
    }
    auto g = std::make_shared<RecordingSurface>();
    layoutSheet::make()->drawSheet(nullptr, g, 10, 20, paperInfo::make());
    // Paper without a size still gets its frame, a 2 by 2 box around the point 10, 20; it is the
    // second operation, after the background.
    EXPECT_EQ(g->ops[1], "rect " + rgb(mathAndGraphics::HSB(44, 70, 15)) + " pen 1 " + box(9, 19, 2, 2));
    // Page indices start at 0, so -1 in both places cannot be mistaken for a page.
    EXPECT_EQ(layoutSheet::make()->page, (std::array<int32_t, 2>{-1, -1}));
}

}  // namespace
