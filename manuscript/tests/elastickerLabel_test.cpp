// The margin label and the in-text handle of an elasticker, and the
// elasticker tool: what a label shows, where a click on it or on the box
// leads, and the floating elasticker between a pick-up and the next click.
#include <gtest/gtest.h>

#include "ElastickerTestSupport.h"
#include "foundation/mathAndGraphics.h"
#include "platform/base/Strings.h"

using namespace elastickerTest;

namespace {

// Checks what an elasticker's margin label (sideKick) and box (alterEgo) draw and how they answer
// the mouse. The drawing tests set up a story, stick or make an elasticker, draw into recording
// surfaces and compare the recorded operations with sizes and colours. The mouse tests send
// presses and read the result from three shared places: the caret of the page's editor, the view's
// floating elasticker with its list, and the current tool. A pick-up must come before the click
// that sticks or drops, because it is what fills the floating slot.
class ElastickerLabelTest : public ElastickerFixture {};

// It has 78 characters, so the 50-character limit of a label's text really cuts when the mark is
// at 4. Positions count from 1.
const std::string kLong = "Le dragon bleu dormait au fond de la grotte humide depuis cent ans et un jour.";

// Gathers the text operations whatever their colour, where RecordingGraphics::of would need the
// colour to be known beforehand.
std::vector<RecordingGraphics::Op> texts(const RecordingGraphics& g) {
    std::vector<RecordingGraphics::Op> r;
    for (const auto& o : g.ops)
        if (o.kind == "text") r.push_back(o);
    return r;
}

using CroppingGraphics = ElasGraphics;

TEST_F(ElastickerLabelTest, AFreeLabelShowsItsTintSquareFrameAndTheTextAtTheMark) {
    typeStory({kLong, "Suite."});
    auto e = stickAt(4);
    auto label = e->sideKick;
    const double x = label->loc->x, y = label->loc->y;
    auto g = std::make_shared<CroppingGraphics>();
    auto finder = std::make_shared<RecordingGraphics>();
    label->draw(event(), g, finder);
    const plat::Color tint = plat::HSV(e->myColor().hue(), 0.12, 1.0);
    auto tintFill = g->of("fill", tint);
    ASSERT_EQ(tintFill.size(), 1u);
    // The tint takes the label's 163.8 less the 18 of the white square: 145.8. The square then
    // starts at x + 145.8, and the frame goes round both.
    EXPECT_NEAR(tintFill[0].w, 145.8, 1e-9);
    EXPECT_DOUBLE_EQ(tintFill[0].h, 18);
    auto white = g->of("fill", plat::Color(255, 255, 255));
    ASSERT_EQ(white.size(), 1u);
    EXPECT_NEAR(white[0].x, x + 145.8, 1e-9);
    EXPECT_DOUBLE_EQ(white[0].w, 18);
    EXPECT_DOUBLE_EQ(white[0].h, 18);
    auto frame = g->of("rect", globElastikers::borderColor);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0].w, 163.8, 1e-9);
    auto hit = finder->of("fill", label->CLKID->c);
    // The finder is a second surface where each target is filled with its own hit colour. Here the
    // label answers under its own CLKID.
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_DOUBLE_EQ(hit[0].y, y);
    auto written = texts(*g);
    ASSERT_EQ(written.size(), 1u);
    // The text runs from the mark for at most 50 characters, here 4 to 53. It starts 3 inside the
    // label and is 5 narrower than the tint: 145.8 - 5 = 140.8.
    EXPECT_EQ(written[0].text, plat::Mid(kLong, 4, 50));
    EXPECT_DOUBLE_EQ(written[0].x, x + 3);
    EXPECT_NEAR(written[0].w, 140.8, 1e-9);

    // At the start of a short paragraph: that paragraph only.
    auto short_ = stickAt(plat::Len(kLong) + 2);
    // The first paragraph's 78 characters and the break put the second one's start at 80. The
    // extract must not take in text from the paragraph before.
    short_->sideKick->recalcExtract();
    EXPECT_EQ(short_->sideKick->extract, "Suite.");

    // In the menu: the same tint, square and frame, no text, the elasticker's hit colour.
    auto inMenu = std::make_shared<CroppingGraphics>();
    auto menuFinder = std::make_shared<RecordingGraphics>();
    label->drawAt(event(), inMenu, menuFinder, 0, 0, true);
    EXPECT_EQ(inMenu->of("fill", tint).size(), 1u);
    EXPECT_TRUE(texts(*inMenu).empty());
    EXPECT_EQ(menuFinder->of("fill", e->CLKID->c).size(), 1u);
}

TEST_F(ElastickerLabelTest, ALinkedLabelShowsThePlanTabAndTextAQuietMarkerOnlyItsTab) {
    addMarkers();
    auto step = addPlanItem(2, false, "Le dragon se reveille");
    typeStory({kLong});
    struct Case {
        PlanItemRef item;
        bool hasText;
    };
    // The first case is a plan item with a text of its own, the second the marker of the second
    // section, which must stay without text.
    for (const Case& c : {Case{step, true}, Case{planned->plan->items[1], false}}) {
        SCOPED_TRACE(c.hasText);
        auto e = drelElasticker::make(view, c.item->id_);
        e->prepareNew(page, nullptr);
        e->setMyColor(globPlan::sectionColor[size_t(c.item->zone_)]);
        e->reset(0, 0, 163.8, 18);
        auto g = std::make_shared<CroppingGraphics>();
        e->sideKick->drawAt(event(), g, nullptr, 0, 0, false);
        auto tab = g->of("fill", globPlan::sectionColor[size_t(c.item->zone_)]);
        ASSERT_EQ(tab.size(), 1u);
        EXPECT_NEAR(tab[0].w, 163.8, 1e-9);
        EXPECT_EQ(g->backColor, plat::Color(255, 255, 255));
        auto written = texts(*g);
        if (c.hasText) {
            ASSERT_EQ(written.size(), 1u);
            EXPECT_EQ(written[0].text, "Le dragon se reveille");
            // The text starts at 35, past the 30 units kept for the tab, and has 163.8 - 35 =
            // 128.8 left to it.
            EXPECT_DOUBLE_EQ(written[0].x, 3 + 30 + 2);
            EXPECT_NEAR(written[0].w, 163.8 - 30 - 5, 1e-9);
        } else {
            EXPECT_TRUE(written.empty());
        }
    }
}

TEST_F(ElastickerLabelTest, ALinkedLabelWithoutItsPlanElastickerLooksFreeInItsOwnColour) {
    addMarkers();
    typeStory({kLong});
    // The identifier of no plan elasticker: the tint follows the colour given after binding.
    auto e = drelElasticker::make(view, doc->depot->asIDsystem(plat::Variant()));
    e->prepareNew(page, nullptr);
    view->newIDforObject(e);
    e->setMyColor(globPlan::sectionColor[3]);
    e->reset(0, 0, 163.8, 18);
    auto g = std::make_shared<CroppingGraphics>();
    e->sideKick->drawAt(event(), g, nullptr, 0, 0, false);
    const plat::Color tint = plat::HSV(globPlan::sectionColor[3].hue(), 0.12, 1.0);
    EXPECT_EQ(g->of("fill", tint).size(), 1u);
    // A tint of hue 0 here would mean that the label had not taken the colour it was given.
    EXPECT_TRUE(g->of("fill", plat::HSV(0, 0.12, 1.0)).empty());
}

TEST_F(ElastickerLabelTest, WithoutAPlanViewTheLabelDrawsNothing) {
    typeStory({kLong});
    auto e = stickAt(4);
    // The plan goes after the sticking, so the elasticker itself is complete. Even a free label
    // then draws nothing, and the empty finder shows that it can't be hit either.
    planned->plan.reset();
    auto g = std::make_shared<CroppingGraphics>();
    auto finder = std::make_shared<RecordingGraphics>();
    e->sideKick->draw(event(), g, finder);
    EXPECT_TRUE(g->ops.empty());
    EXPECT_TRUE(finder->ops.empty());
}

TEST_F(ElastickerLabelTest, AClickOnALabelMovesTheCaretToItsElasticker) {
    typeStory({kLong});
    auto e = stickAt(30);
    // The caret is first put elsewhere, so that 30 can only come from the click.
    page->myEditor->char2Loc(2, page->myEditor->chBegin);
    EXPECT_TRUE(e->sideKick->mouseDown(pressOn(e->sideKick)));
    EXPECT_EQ(page->myEditor->chBegin->ch, 30);
}

TEST_F(ElastickerLabelTest, APressOnTheBoxPicksItUpAndTheNextClickSticksIt) {
    typeStory({kLong});
    auto e = stickAt(30);
    // With the memory emptied, the undo text read below belongs to the pick-up alone.
    doc->undoMem()->clearAll();
    EXPECT_FALSE(e->alterEgo->mouseDown(pressOn(e->alterEgo)));
    // An upper bound of -1 is an empty list. The elasticker has left both the list and the
    // content, and the floating slot now holds it.
    EXPECT_EQ(view->elasLIST->uBound(), -1);
    EXPECT_EQ(view->content->has(e), -1);
    EXPECT_EQ(view->floatSticker(), e);
    EXPECT_EQ(theTools::curTool(), theTools::theElasticker);
    EXPECT_EQ(undoText(), globDrel::MU("delElas"));
    // A press over something that is neither the page nor its text keeps it floating.
    auto other = std::make_shared<uiSprite>();
    EXPECT_FALSE(theTools::theElasticker->mouseDown(pressOn(other)));
    EXPECT_EQ(view->floatSticker(), e);
    EXPECT_EQ(theTools::curTool(), theTools::theElasticker);
    // The next click in the text sticks that very elasticker, with one CARET record.
    EXPECT_FALSE(theTools::theElasticker->mouseDown(pressAt(12, page->myEditor)));
    EXPECT_EQ(view->floatSticker(), nullptr);
    ASSERT_EQ(view->elasLIST->uBound(), 0);
    EXPECT_EQ(view->elasAt(0), e);
    EXPECT_EQ(e->position(), 11);  // "bleu" starts at 11
    // The record holds the very locator the elasticker follows, not a copy, so a later move of the
    // mark shows in the record too.
    EXPECT_EQ(e->stuff->at("CARET").objectAs<pTextLocator>().get(), e->attach.get());
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
}

TEST_F(ElastickerLabelTest, AClickOnEmptyCanvasDropsTheFloatingElasticker) {
    typeStory({kLong});
    auto e = stickAt(30);
    e->alterEgo->mouseDown(pressOn(e->alterEgo));
    // A null sprite stands for empty canvas. Unlike a press on some other sprite, it ends the
    // floating and gives the text tool back.
    EXPECT_FALSE(theTools::theElasticker->mouseDown(pressOn(nullptr)));
    EXPECT_EQ(view->floatSticker(), nullptr);
    EXPECT_EQ(view->elasLIST->uBound(), -1);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
}

TEST_F(ElastickerLabelTest, UndoingAPickUpLeavesNothingFloating) {
    typeStory({kLong});
    auto e = stickAt(30);
    e->alterEgo->mouseDown(pressOn(e->alterEgo));
    undo();
    EXPECT_EQ(view->elasLIST->uBound(), 0);
    // The undo has put the elasticker back in the list. Were it still floating, the next click
    // would stick the same object a second time.
    EXPECT_EQ(view->floatSticker(), nullptr);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
    // The next click sticks a new elasticker, not the one already in the text.
    view->toolForce(event(), theTools::theElasticker);
    theTools::theElasticker->mouseDown(pressAt(3, page->myEditor));
    // The new one joins at index 1, behind the one the undo restored.
    ASSERT_EQ(view->elasLIST->uBound(), 1);
    EXPECT_NE(view->elasAt(1), e);
}

TEST_F(ElastickerLabelTest, TheToolTheLabelAndTheHandleShowTheirCursors) {
    typeStory({kLong});
    auto e = stickAt(30);
    struct Case {
        std::function<void()> action;
        const char* cursor;
    };
    const std::vector<Case> cases = {
        {[&] { theTools::theElasticker->mouseMove(event()); }, "cursElasti"},
        {[&] { view->toolForce(event(), theTools::theElasticker); }, "cursElasti"},
        {[&] { e->sideKick->mouseEnter(event()); }, "cursDoigt"},
        {[&] { e->alterEgo->mouseEnter(event()); }, "cursPick"},
    };
    for (const Case& c : cases) {
        // Cleared before each action so that no cursor from the former case can pass the test. The
        // last one set is what counts.
        cursors.clear();
        c.action();
        ASSERT_FALSE(cursors.empty());
        EXPECT_EQ(cursors.back(), c.cursor);
    }
}

}  // namespace
