// The card sheet view: its stack under its store key, default cards, paper,
// pages, drawing, new cards and fields, Tab order, lookups and the clipboard.
#include <gtest/gtest.h>

#include "SheetTestSupport.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "product/globLiDB.h"
#include "cards/drelDecoratorIndex.h"
#include "editing/bClipboard.h"
#include "store/ddDepot.h"

using namespace cardsTest;

namespace {

class SheetFR : public SheetFixture {
public:
    SheetFR() { lang = 1; }
};

// The spelling the store keeps for the stack's key.
std::string storedKeyName(const ddDepotRef& store) {
    ddIDRef id = store->toID(plat::Variant(std::string("\xE2\x80\xA2liDB-ID")));
    return id ? id->nm() : std::string();
}

}  // namespace

TEST_F(SheetFixture, NewSheetStoresItsStackAsLowerCaseKeyWithOneDefaultCard) {
    EXPECT_EQ(storedKeyName(doc->depot), "\xE2\x80\xA2liDB-ID");
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(card(0)->value("z3newlb"), "Unnamed ");
    EXPECT_EQ(card(0)->content->uBound(), 2);
    EXPECT_NE(card(0)->content->getBlindly(0), (*testTemplates())[0]->content->getBlindly(0));
    // The view's own list stays empty: the stack lists the cards.
    auto store = reopened();
    auto again = makeSheetIn(store);
    EXPECT_EQ(again->stack->content->uBound(), 0);
    EXPECT_EQ(again->stack->pID()->no(), sheet->stack->pID()->no());
    ddStuffRef props = ddStuff::make();
    props->setGather(store->asIDsystem(plat::Variant(std::string("SHEET"))));
    EXPECT_EQ(props->at("LiDB-ID").objectAs<ddID>()->no(), sheet->stack->pID()->no());
    EXPECT_EQ(props->at("CONTENT").objectAs<ddArray>()->uBound(), -1);
}

TEST_F(SheetFixture, ReopenedFindsItsStackWhateverTheKeysLetterCase) {
    // A story whose file spells the key "LIDB-ID".
    auto other = ddDepot::make();
    other->asIDsystem(plat::Variant(std::string("LIDB-ID")));
    auto first = makeSheetIn(other);
    first->addNewRecord(nullptr, true);
    auto store = reopened(other);
    ddIDRef key = store->toID(plat::Variant(std::string("\xE2\x80\xA2LiDB-ID")));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->nm(), "\xE2\x80\xA2LIDB-ID");
    auto again = makeSheetIn(store);
    EXPECT_EQ(again->stack->content->uBound(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<kivRecord>(again->stack->content->get(1))->value("z3newlb"), "Unnamed 2");
}

TEST_F(SheetFixture, StackSavedEmptyGetsItsDefaultCardAgain) {
    sheet->stack->content->removeAll();
    auto store = reopened();
    auto again = makeSheetIn(store);
    ASSERT_EQ(again->stack->content->uBound(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<kivRecord>(again->stack->content->get(0))->value("z3newlb"), "Unnamed ");
}

TEST_F(SheetFixture, PaperWithAndWithoutTitle) {
    struct Case {
        bool titled;
        int32_t header;
        double y;
    };
    for (const Case& c : {Case{true, 28, -261}, Case{false, 0, -240}}) {
        auto store = ddDepot::make();
        auto s = makeSheetIn(store, c.titled);
        EXPECT_EQ(s->headerSpace, c.header);
        EXPECT_DOUBLE_EQ(s->paperZone->x(), -290);
        EXPECT_DOUBLE_EQ(s->paperZone->y(), c.y);
        EXPECT_DOUBLE_EQ(s->paperZone->w(), 580);
        EXPECT_DOUBLE_EQ(s->paperZone->h(), 480);
        s->recalcBounds();
        EXPECT_DOUBLE_EQ(s->bounds->y(), c.y);
        EXPECT_NE(s->bounds, s->paperZone);
    }
}

// A window too low for the whole card: entering the sheet (or centring it
// again) scrolls it down until its tabs, the raised one included, stand
// below the tool panel and the focus-point banner; a sheet already low
// enough stays where it is.
TEST_F(SheetFixture, TheTabsStayBelowThePanelAndTheBanner) {
    const int32_t panel = globDrel::topPanelHeight;
    globDrel::topPanelHeight = 62;
    ASSERT_TRUE(sheet->ctx);
    const double lowest = 62 + globDrel::targetBannerHeight() + 4;
    EXPECT_GT(globDrel::targetBannerHeight(), 10);
    const double tabsTop = sheet->paperZone->y() - globLiDB::navigHeight - 4;
    struct Case {
        const char* what;
        double z;
        double tabsShownAt;  // where the tabs' top would stand, in pixels
        bool entering;
        double expected;
    } cases[] = {
        {"under the banner", 1, 70, true, lowest},
        {"under the panel", 1, 10, true, lowest},
        {"zoomed out, under the banner", 0.5, 66, true, lowest},
        {"centred again after a resize", 1, 70, false, lowest},
        {"already below", 1, 200, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet->ctx->z = c.z;
        sheet->ctx->sy = c.tabsShownAt - tabsTop * c.z;
        if (c.entering) {
            sheet->viewEntering(event());
        } else {
            sheet->ctx->wh = nullptr;  // the size first met: no shift of its own
            sheet->adjustCentered(event());
        }
        EXPECT_NEAR(tabsTop * c.z + sheet->ctx->sy, c.expected, 1);
    }
    sheet->ctx->z = 1;
    globDrel::topPanelHeight = panel;
}

// The title stands on the paper's top edge at 66 points; one longer than the
// card (an English zone name) is drawn smaller, so that it ends inside it.
TEST_F(SheetFixture, ATitleLongerThanTheCardIsDrawnSmallerInsideIt) {
    struct Case {
        std::string title;
        bool smaller;
    } cases[] = {{"Lieux", false}, {"Narrative Project", true}, {"A Very Long Title For A Card Sheet", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        sheet->headerText = c.title;
        auto g = std::make_shared<RecordingSurface>();
        sheet->drawPaper(event(), g, nullptr);
        const auto strings = g->of("string");
        ASSERT_EQ(strings.size(), 1u);
        EXPECT_EQ(strings[0].text, c.title);
        EXPECT_DOUBLE_EQ(strings[0].v[0], sheet->paperZone->x() + 5);
        const auto fonts = g->of("font");
        ASSERT_FALSE(fonts.empty());
        const double size = fonts.back().v[0];
        EXPECT_EQ(size < 66, c.smaller);
        EXPECT_TRUE(fonts.back().v[2]);  // italic
        g->textSettings(globDrel::theFontWriting, size, false, true, false);
        EXPECT_LE(g->stringWidth(c.title), sheet->paperZone->w() - 10);
    }
}

TEST_F(SheetFixture, CurrentPageSetterTable) {
    fillTo(5);
    struct Case {
        int32_t shownBefore;  // -1 the index
        int32_t page;
        int32_t shownAfter;
    };
    const Case cases[] = {
        {2, -999, 2}, {2, -1, -1}, {2, -500, -1}, {-1, -500, -1}, {-1, -999, -1},
        {2, 2, 2},    {2, 4, 4},   {2, 5, -1},    {-1, 0, 0},
    };
    for (const Case& c : cases) {
        sheet->setCurrentPage(c.shownBefore);
        // The shown card keeps its selection when asked for again.
        kivObjectRef mark = sheet->content->getObj(sheet->content->uBound());
        sheet->selectAddAlone(mark);
        sheet->setCurrentPage(c.page);
        EXPECT_EQ(sheet->currentPage(), c.shownAfter) << c.shownBefore << " -> " << c.page;
        EXPECT_EQ(sheet->currentRecIndex, c.shownAfter);
        const bool kept = c.page == c.shownBefore || c.page <= -999 || (c.shownBefore == -1 && c.page < 0);
        EXPECT_EQ(sheet->selection->uBound(), kept ? 0 : -1) << c.shownBefore << " -> " << c.page;
        sheet->selectClear(nullptr);
    }
}

TEST_F(SheetFixture, ShowRecordByNumberTable) {
    fillTo(5);
    struct Case {
        int32_t number, shown;
    };
    for (const Case& c : {Case{-3, 0}, Case{99, 4}, Case{2, 2}}) {
        sheet->showRecord(c.number);
        EXPECT_EQ(sheet->currentPage(), c.shown) << c.number;
        EXPECT_EQ(sheet->content, card(c.shown)->content);
        EXPECT_EQ(sheet->decorator, sheet->recDecorator);
        EXPECT_FALSE(sheet->btnAddField->inactif);
    }
    sheet->stack->content->removeAll();
    sheet->showRecord(1);
    EXPECT_EQ(sheet->currentPage(), -1);
    EXPECT_EQ(sheet->decorator, sheet->stkDecorator);
    EXPECT_TRUE(sheet->btnAddField->inactif);
}

TEST_F(SheetFixture, ShownCardRemovedGivesPageMinusOne) {
    fillTo(3);
    sheet->showRecord(1);
    sheet->stack->content->remove(card(1));
    EXPECT_EQ(sheet->currentPage(), -1);
    EXPECT_EQ(sheet->currentRecIndex, 1);
}

TEST_F(SheetFixture, ShowIndexLeavesNoHalo) {
    fillTo(2);
    sheet->showRecord(0);
    kivObjectRef f = sheet->content->getObj(2);
    sheet->selectAddAlone(f);
    ASSERT_TRUE(f->selected());
    sheet->showIndex();
    EXPECT_FALSE(f->selected());
    EXPECT_EQ(sheet->selection->uBound(), -1);
    // On the index, a selected card loses its mark too when the index is shown again.
    sheet->selectAddAlone(card(1));
    sheet->showIndex();
    EXPECT_FALSE(card(1)->selected());
}

TEST_F(SheetFixture, DrawingArrangesOnceAndPrintsWhitePaper) {
    for (bool printing : {false, true}) {
        auto g = std::make_shared<RecordingSurface>();
        g->forPrinting = printing;
        sheet->needDecoration = true;
        sheet->draw(event(), g, nullptr);
        EXPECT_FALSE(sheet->needDecoration);
        // On screen the layer draws through its own surface: its slots are drawn here.
        if (!printing) {
            g = std::make_shared<RecordingSurface>();
            sheet->drawVisible(event(), g, nullptr);
        }
        bool paperFound = false;
        for (const Drawn& d : g->of("fill"))
            if (d.v == std::vector<double>{-290, -261, 580, 480}) {
                paperFound = true;
                EXPECT_EQ(d.colour, printing ? plat::Color(255, 255, 255) : sheet->palette()->cardColor);
            }
        EXPECT_TRUE(paperFound);
        // The title keeps its colour, the frame too.
        bool titled = false;
        for (const Drawn& d : g->of("string"))
            if (d.text == "Characters") {
                titled = true;
                EXPECT_EQ(d.colour, sheet->palette()->textBigColor);
            }
        EXPECT_TRUE(titled);
        bool framed = false;
        for (const Drawn& d : g->of("rect"))
            if (d.v == std::vector<double>{-291, -262, 582, 482}) {
                framed = true;
                EXPECT_EQ(d.colour, sheet->palette()->borderColor);
            }
        EXPECT_TRUE(framed);
    }
}

TEST_F(SheetFixture, NewCardsFromIndexAndCardPageEachUndone) {
    fillTo(3);
    struct Case {
        int32_t page;
    };
    for (const Case& c : {Case{-1}, Case{1}}) {
        sheet->setCurrentPage(c.page);
        sheet->addNewRecord(event(), true);
        ASSERT_EQ(cards(), 4);
        EXPECT_EQ(card(3)->value("z3newlb"), "Unnamed 4");
        EXPECT_EQ(sheet->lastRecordAdded, card(3));
        EXPECT_EQ(card(3)->container(), sheet->stack);
        EXPECT_EQ(sheet->currentPage(), c.page == -1 ? -1 : 3);
        undos::doUndo(event());
        EXPECT_EQ(cards(), 3) << c.page;
        EXPECT_EQ(sheet->currentPage(), c.page);
        EXPECT_EQ(sheet->content, c.page == -1 ? sheet->stack->content : card(c.page)->content);
        // Redone, the card comes back into the stack.
        undos::doRedo(event());
        EXPECT_EQ(cards(), 4);
        undos::doUndo(event());
        EXPECT_EQ(cards(), 3);
    }
}

TEST_F(SheetFR, NewCardNamesCountTheCardsBefore) {
    sheet->addNewRecord(event(), true);
    sheet->addNewRecord(event(), true);
    EXPECT_EQ(card(1)->value("z3newlb"), "Sans nom 2");
    EXPECT_EQ(card(2)->value("z3newlb"), "Sans nom 3");
    undos::doUndo(event());
    undos::doUndo(event());
    EXPECT_EQ(cards(), 1);
}

TEST_F(SheetFixture, ButtonsActByTheirIcon) {
    ASSERT_EQ(sheet->myButtons->uBound(), 2);
    auto newCard = std::dynamic_pointer_cast<btnTool>(sheet->myButtons->get(0));
    EXPECT_FALSE(std::dynamic_pointer_cast<btnTool>(sheet->myButtons->get(1)));
    EXPECT_EQ(newCard->kind, "ico NEWRECORD");
    EXPECT_EQ(sheet->btnAddField->kind, "ico NEWFIELD");
    sheet->action(event(), newCard, plat::Variant());
    EXPECT_EQ(cards(), 2);
    // The new-field button does nothing on the index, nor another sender.
    sheet->action(event(), sheet->btnAddField, plat::Variant());
    sheet->action(event(), card(0), plat::Variant());
    EXPECT_EQ(card(0)->content->uBound(), 2);
    EXPECT_EQ(cards(), 2);
}

TEST_F(SheetFixture, NewFieldLastWithItsEditorOpenUndone) {
    sheet->showRecord(0);
    sheet->addNewField(event());
    ASSERT_EQ(card(0)->content->uBound(), 3);
    kivFieldRef f = field(0, 3);
    EXPECT_EQ(f->label(), "<Name of Field>");
    EXPECT_EQ(f->myTag->text, "tplLABEL");
    EXPECT_EQ(f->container(), card(0));
    EXPECT_EQ(canvas->theEditor, f->valueEditor()->asFocusABLE());
    EXPECT_TRUE(f->selected());
    EXPECT_GT(f->getBounds()->y(), field(0, 2)->getBounds()->y());
    canvas->activateEditor(event(), nullptr);
    undos::doUndo(event());
    EXPECT_EQ(card(0)->content->uBound(), 2);
}

TEST_F(SheetFixture, TabOrderTable) {
    fillTo(3);
    struct Case {
        int32_t page;      // -1 the index
        int32_t fromCard;  // -1 no field
        int32_t fromField;
        int32_t toCard, toField;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 2},   // the picture between two text fields is skipped
        {0, 0, 2, 1, 0},   // the next card
        {2, 2, 2, 0, 0},   // from the last card to the first
        {1, -1, 0, 1, 0},  // no field: the shown card's first
        {-1, -1, 0, 0, 0}, // on the index: card 1 opens
    };
    for (const Case& c : cases) {
        sheet->setCurrentPage(c.page);
        kivObjectRef from = c.fromCard >= 0 ? field(c.fromCard, c.fromField) : nullptr;
        kivObjectRef next = sheet->getNextObject(event(), from);
        EXPECT_EQ(next, field(c.toCard, c.toField)) << c.page << " " << c.fromCard << "." << c.fromField;
        EXPECT_EQ(sheet->currentPage(), c.toCard);
    }
    // The Tab key opens the field found, its caret at the start.
    sheet->showRecord(0);
    EXPECT_TRUE(sheet->keyDown(event(), "\t"));
    EXPECT_EQ(canvas->theEditor, field(0, 0)->valueEditor()->asFocusABLE());
    EXPECT_TRUE(sheet->keyDown(event(), "\t"));
    EXPECT_EQ(canvas->theEditor, field(0, 2)->valueEditor()->asFocusABLE());
}

TEST_F(SheetFixture, TabWithNoTextFieldAnywhereEnds) {
    fillTo(2);
    for (int32_t c = 0; c < 2; ++c) {
        card(c)->content->remove(field(c, 2));
        card(c)->content->remove(field(c, 0));
    }
    sheet->showRecord(0);
    EXPECT_EQ(sheet->getNextObject(event(), field(0, 0)), nullptr);
    EXPECT_EQ(sheet->getNextObject(event(), field(1, 0)), nullptr);
}

TEST_F(SheetFixture, Lookups) {
    fillTo(3);
    card(2)->setValue("z3 rol", "Hero");
    EXPECT_EQ(sheet->findFieldValue("z3 rol"), "Hero");
    EXPECT_EQ(sheet->findFieldValue("Role in the Story"), "Hero");
    EXPECT_EQ(sheet->findFieldValue("nothing"), "");
    EXPECT_EQ(sheet->findField("z3 rol"), field(0, 2));
    EXPECT_EQ(sheet->findRecord(field(2, 1)), card(2));
    auto templateField = std::dynamic_pointer_cast<kivField>((*testTemplates())[0]->content->get(0));
    EXPECT_EQ(sheet->findRecord(templateField), nullptr);
    EXPECT_EQ(sheet->findRecord(nullptr), nullptr);
}

TEST_F(SheetFixture, PasteAndDuplicateTakeOnlyWhatFitsThePage) {
    kiv::theClipboard = bClipboard::make();
    sheet->codeOfView = "zon3a";
    fillTo(2);
    // A card copied on the index is refused on a card page.
    sheet->selectAddAlone(card(1));
    sheet->clipCopy(event());
    sheet->showRecord(0);
    int beeps = plat::beepCount();
    sheet->clipPaste(event());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(card(0)->content->uBound(), 2);
    EXPECT_EQ(cards(), 2);
    // Pasted on the index, it is a new card of the stack.
    sheet->showIndex();
    sheet->clipPaste(event());
    EXPECT_EQ(cards(), 3);
    // A field on a card page is duplicated there; a card selected while a
    // card page shows is refused.
    sheet->showRecord(0);
    sheet->selectAddAlone(field(0, 2));
    sheet->clipDuplicate(event());
    EXPECT_EQ(card(0)->content->uBound(), 3);
    sheet->selection->add(card(1));
    beeps = plat::beepCount();
    sheet->clipDuplicate(event());
    EXPECT_EQ(plat::beepCount(), beeps + 1);
    EXPECT_EQ(card(0)->content->uBound(), 3);
    kiv::theClipboard.reset();
}

TEST_F(SheetFixture, SelectionListIsWrittenContentListIsNot) {
    sheet->selectAddAlone(card(0));
    sheet->prepareSerialize(sheet->selectionID.get());
    EXPECT_EQ(sheet->selectionID->uBound(), 0);
    sheet->prepareSerialize(sheet->contentID.get());
    EXPECT_EQ(sheet->contentID->uBound(), -1);
}
