// The tabs above a card sheet (page tabs and sheet tabs) and the inert
// palette picker.
#include <gtest/gtest.h>

#include "SheetTestSupport.h"
#include "canvas/uiHooks.h"
#include "cards/LiDBpicker.h"
#include "cards/drelLiDBnavigator.h"
#include "platform/gfx/MouseCursor.h"
#include "text/model/textUtils.h"

using namespace cardsTest;

namespace {

// Three page tabs, for the index and the first two cards, stand on a sheet of three cards. They
// learn whether they are current when the sheet is drawn, so tests draw before they look at
// inactif or click.
class SheetTabs : public SheetFixture {
public:
    void SetUp() override {
        SheetFixture::SetUp();
        fillTo(3);
        for (int32_t page : {-1, 0, 1}) tabs.push_back(drelLiDBnavigator::make(sheet, page < 0 ? "INDEX" : "STORY", page));
        // The sheet arranges and draws the tabs it finds in this list; without it they would get
        // no place in the row.
        for (const auto& t : tabs) sheet->navigators->add(t);
        finger = plat::MouseCursor::pointingFinger();
        arrow = plat::MouseCursor::standard(plat::MouseCursor::Shape::Arrow);
        // The hooks hand out the two cursors held by the fixture, so a test can compare the
        // canvas's cursor with them directly.
        uiHooks::fingerCursor = [this] { return finger; };
        uiHooks::arrowCursor = [this] { return arrow; };
    }
    void TearDown() override {
        // The hooks refer to this fixture and must be gone before it is.
        uiHooks::fingerCursor = nullptr;
        uiHooks::arrowCursor = nullptr;
        tabs.clear();
        SheetFixture::TearDown();
    }
    std::vector<drelLiDBnavigatorRef> tabs;
    plat::MouseCursorRef finger, arrow;
};

}  // namespace

TEST_F(SheetTabs, SizeFromTheNameInTheStoryFont) {
    bGraphicsRef g = textUtils::PRIVbGraphics;
    ASSERT_TRUE(g);
    // The width is taken with the shared measuring surface, set to the font the tab uses; another
    // size or weight would give another width. The tab adds 22 units to the text.
    g->textSettings(globDrel::theFontWriting, 16, true, false, false);
    EXPECT_DOUBLE_EQ(tabs[1]->getBounds()->w(), g->stringWidth("STORY") + 22);
    EXPECT_DOUBLE_EQ(tabs[1]->getBounds()->h(), 23);
    // getBounds() hands out the tab's own rectangle and not a copy, so a later arranging shows in
    // it.
    EXPECT_EQ(tabs[1]->getBounds(), tabs[1]->bounds);
}

TEST_F(SheetTabs, CurrentTabRaisedWithoutHitAreaOthersFlat) {
    // Page 1 belongs to tab 2, as tab 0 is the index; that is why the third case below is the
    // current one.
    sheet->showRecord(1);
    sheet->needDecoration = true;
    auto g = std::make_shared<RecordingSurface>();
    auto finder = std::make_shared<RecordingSurface>();
    sheet->draw(event(), g, finder);  // arranges the page and its tabs
    sheet->drawVisible(event(), g, finder);
    LiDBcolorPaletteRef p = sheet->palette();
    struct Case {
        size_t tab;
        bool current;
        plat::Color fill;
    };
    for (const Case& c : {Case{0, false, p->indexColorDK}, Case{1, false, p->cardColorDK}, Case{2, true, p->cardColor}}) {
        bRectRef b = tabs[c.tab]->getBounds();
        EXPECT_EQ(tabs[c.tab]->inactif, c.current);
        // The current tab is drawn 4 units higher and 4 taller, so its foot stays in line with the
        // others while its stored bounds do not change.
        const double top = c.current ? b->y() - 4 : b->y(), h = c.current ? b->h() + 4 : b->h();
        bool filled = false;
        for (const Drawn& d : g->of("fill"))
            if (d.v == std::vector<double>{b->x(), top, b->w() - 1, h}) {
                filled = true;
                EXPECT_EQ(d.colour, c.fill) << c.tab;
            }
        EXPECT_TRUE(filled) << c.tab;
        bool hit = false;
        for (const Drawn& d : finder->of("fill"))
            if (d.colour == tabs[c.tab]->CLKID->c) hit = true;
        // The hit picture finds a sprite by its own colour. The current tab leaves that colour
        // out, so the mouse cannot pick it.
        EXPECT_EQ(hit, !c.current) << c.tab;
        // The cursor over it: the default one over the current tab.
        canvas->lastCursor = nullptr;
        tabs[c.tab]->mouseEnter(event());
        EXPECT_EQ(canvas->MouseCursor(), c.current ? arrow : finger) << c.tab;
    }
    // All on one row above the paper, 12 apart.
    EXPECT_DOUBLE_EQ(tabs[0]->getBounds()->x(), sheet->paperZone->x() + 12);
    EXPECT_DOUBLE_EQ(tabs[1]->getBounds()->x(), tabs[0]->getBounds()->x() + tabs[0]->getBounds()->w() + 12);
    // The tabs are 23 high, so they stand right on the paper's top edge.
    EXPECT_DOUBLE_EQ(tabs[0]->getBounds()->y(), sheet->paperZone->y() - 23);
}

TEST_F(SheetTabs, PrintedWhite) {
    auto g = std::make_shared<RecordingSurface>();
    g->forPrinting = true;
    sheet->draw(event(), g, nullptr);
    for (const auto& t : tabs) {
        bRectRef b = t->getBounds();
        bool white = false;
        // Matched by left edge and width alone, because the current tab's fill differs from its
        // bounds in top and height.
        for (const Drawn& d : g->of("fill"))
            if (d.v[0] == b->x() && d.v[2] == b->w() - 1) white = d.colour == plat::Color(255, 255, 255);
        EXPECT_TRUE(white);
    }
}

TEST_F(SheetTabs, PageTabClickTable) {
    struct Case {
        int32_t shown;
        size_t tab;
        int32_t after;
    };
    // Besides the changes of page, two cases click the tab already current, {1, 2, 1} and {-1, 0,
    // -1}, and the page must stay.
    const Case cases[] = {{-1, 2, 1}, {1, 0, -1}, {0, 2, 1}, {1, 2, 1}, {-1, 0, -1}};
    for (const Case& c : cases) {
        sheet->setCurrentPage(c.shown);
        auto g = std::make_shared<RecordingSurface>();
        sheet->draw(event(), g, nullptr);  // the tabs know which is current
        EXPECT_TRUE(tabs[c.tab]->mouseDown(event()));
        tabs[c.tab]->mouseUp(event(), event());
        EXPECT_EQ(sheet->currentPage(), c.after) << c.shown << " tab " << c.tab;
    }
}

TEST_F(SheetTabs, SheetTabCurrentOnlyWhileItsSheetShowsItsIndex) {
    auto tab = drelLiDBnavigView::make(sheet, "Characters");
    EXPECT_EQ(tab->navigator, -1);
    EXPECT_EQ(tab->swapView->viewID, sheet->pID());
    EXPECT_EQ(tab->swapView->pageID, -1);
    struct Case {
        bool shownByCanvas;
        int32_t page;
        bool current;
    };
    // Both conditions are needed: the canvas shows this sheet, and the sheet is on its index. A
    // card page, or another document on the canvas, makes the tab clickable again.
    for (const Case& c : {Case{true, -1, true}, Case{true, 1, false}, Case{false, -1, false}}) {
        canvas->theDocument = c.shownByCanvas ? uiLayerRef(sheet) : nullptr;
        sheet->setCurrentPage(c.page);
        // Works out the state without a drawing, from the canvas in the event and the sheet's
        // present page.
        tab->checkInactive(event());
        EXPECT_EQ(tab->inactif, c.current);
    }
    // Put back because the last case left the canvas without a document.
    canvas->theDocument = sheet;
}

TEST(Picker, InertAndMadeOnce) {
    LiDB::initColorPicker();
    LiDBpickerRef picker = LiDB::colorPicker;
    ASSERT_TRUE(picker);
    // The second call must keep the picker already made, so references to it stay valid.
    LiDB::initColorPicker();
    EXPECT_EQ(LiDB::colorPicker, picker);
    EXPECT_TRUE(picker->CLKID);
    EXPECT_FALSE(picker->toolSheep);
    // Entry 0 is left null and the colours start at 1, so a loop over them must not begin at 0.
    EXPECT_EQ(picker->couleur[0], nullptr);
    for (size_t k = 1; k < picker->couleur.size(); ++k) EXPECT_TRUE(picker->couleur[k] && picker->couleur[k]->undefined());
    auto g = std::make_shared<RecordingSurface>();
    picker->draw(nullptr, g, g, LiDB::newLiDBcolorPalette("zon3"));
    // One surface serves as picture and hit picture, so a single empty call list shows that
    // neither was drawn on, with a palette or without.
    picker->draw(nullptr, g, g);
    EXPECT_TRUE(g->calls.empty());
    EXPECT_EQ(picker->linkToPalette, nullptr);
}
