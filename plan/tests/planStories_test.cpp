// The plan in real stories made by the link step (their manuscript and
// storyline plan the real views): plan elastickers copied from one story into
// another, also once the first is closed, and the order in which the plan
// export and the manuscript's elasticker menu list an elasticker standing on
// a column edge, and what the manuscript's margin label of a linked
// elasticker shows of the real plan.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../manuscript/tests/ElastickerTestSupport.h"
#include "../../product/tests/productTestSupport.h"
#include "../../story/tests/storyFixture.h"
#include "StoryPlanViews.h"
#include "buttons/rrContext.h"
#include "docframe/bVContext.h"
#include "editing/bEContext.h"
#include "editing/undoStack.h"
#include "editing/bClipboard.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelElastiSider.h"
#include "manuscript/drelElasticker.h"
#include "platform/base/Strings.h"
#include "plan/drelPlanView.h"
#include "product/globElastikers.h"
#include "product/globPlan.h"
#include "storedtext/pTextLocator.h"

namespace {

class PlanStories : public storyTest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        productTest::startProduct(0);
        planTest::useManuscriptAndPlan();
        savedClipboard = kiv::theClipboard;
        kiv::theClipboard = bClipboard::make();
    }
    void TearDown() override {
        kiv::theClipboard = savedClipboard;
        planTest::forgetManuscriptAndPlanTools();
        StoryFixture::TearDown();
        productTest::startProduct(0);
    }

    static drelPlanViewRef planOf(const drelDocumentRef& d) { return std::dynamic_pointer_cast<drelPlanView>(d->planView); }
    static drelEditViewRef manuscriptOf(const drelDocumentRef& d) {
        return std::dynamic_pointer_cast<drelEditView>(d->editView);
    }
    static uiEventRef eventOf(const drelDocumentRef& d) { return uiEvent::make(d->theCanvas().get()); }
    // The story shows its plan.
    static drelPlanViewRef showPlan(const drelDocumentRef& d) {
        drelPlanViewRef plan = planOf(d);
        d->viewActivate(bVContext::make(plan->pID()), nullptr, nullptr, nullptr);
        return plan;
    }
    // A plan elasticker made and inserted as the plan view does at a press.
    static drelElastiPlanRef addAt(const drelDocumentRef& d, double x, double y, const std::string& text) {
        drelPlanViewRef plan = planOf(d);
        drelElastiPlanRef e = plan->newElasPlanObject(eventOf(d), x, y);
        auto t = e->myEditor->src;
        t->paste(1, t->length(), text, globElastikers::sty);
        e->myEditor->recalcIntern();
        plan->actionInsert(eventOf(d), e, globDrel::MU("undoNewEla"));
        return e;
    }
    static drelElastiPlanRef withText(const drelPlanViewRef& plan, const std::string& text) {
        for (int32_t i = 1; i <= plan->content->uBound(); ++i)
            if (drelElastiPlanRef e = plan->elasAt(i); e && !e->quiet && e->planText() == text) return e;
        return nullptr;
    }
    // Closes the story's window and lets the story go (once the event loop
    // has run the window's deferred deletion).
    void close(drelDocumentRef& d) {
        d->setChanged(false);
        ASSERT_TRUE(window(d)->fileClose());
        unregistered.clear();
        std::weak_ptr<drelDocument> gone = d;
        d.reset();
        EXPECT_TRUE(plat::testing::runEventLoopUntil([&] { return gone.expired(); }, 2000));
    }
    // The story's canvas drawn whole.
    static void draw(const drelDocumentRef& d) { d->theCanvas()->drawRemote(); }

    bClipboardRef savedClipboard;
};

// A plan elasticker copied in one story and pasted into another lives on the
// plan it lands on: drawn, dragged, numbered, exported and saved there once
// the story it came from is closed, whether the paste came before or after
// that story was closed.
TEST_F(PlanStories, APastedElastickerTakesThePlanOfTheStoryItLandsIn) {
    for (const bool pasteAfterClosing : {false, true}) {
        SCOPED_TRACE(pasteAfterClosing ? "pasted once the first story is closed" : "pasted, then the first story closed");
        unregistered.clear();
        drelDocumentRef a = newStory(1), b = newStory(2);
        showPlan(a);
        drelElastiPlanRef source = addAt(a, 50, -100, "Le loup");
        drelPlanViewRef planA = planOf(a);
        planA->selectAddAlone(source);
        planA->clipCopy(eventOf(a));
        std::weak_ptr<drelPlanView> goneA = planA;
        std::weak_ptr<drelDocument> goneStory = a;
        planA = nullptr;
        source = nullptr;
        drelPlanViewRef planB = showPlan(b);
        const int32_t before = planB->content->uBound();
        if (!pasteAfterClosing) planB->clipPaste(eventOf(b));
        close(a);
        ASSERT_TRUE(goneA.expired());
        ASSERT_TRUE(goneStory.expired());
        if (pasteAfterClosing) planB->clipPaste(eventOf(b));
        ASSERT_EQ(planB->content->uBound(), before + 1);
        drelElastiPlanRef pasted = withText(planB, "Le loup");
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->plan(), planB->thePlan);
        EXPECT_DOUBLE_EQ(pasted->loc->x, 50);
        EXPECT_DOUBLE_EQ(pasted->loc->y, -114);
        EXPECT_EQ(pasted->number, "3.1");
        draw(b);
        // Dragged into the first column: it follows the plan's limits and
        // takes that column's number.
        const uiEventRef ev = eventOf(b);
        planB->selectAddAlone(pasted);
        planB->toolSelectDragBegin(ev);
        planB->toolSelectDragDuring(ev, bPoint::make(50, -114), bPoint::make(-650, -114), -700, 0, pasted);
        planB->toolSelectDragEnd(ev);
        EXPECT_DOUBLE_EQ(pasted->loc->x, -375);
        EXPECT_EQ(pasted->zone, 0);
        EXPECT_EQ(pasted->number, "1.1");
        draw(b);
        addAt(b, -300, -80, "La forêt");
        EXPECT_EQ(pasted->number, "1.1");
        EXPECT_EQ(withText(planB, "La forêt")->number, "1.2");
        const std::string text = planB->exportText(eventOf(b));
        EXPECT_NE(text.find(globPlan::sectionName[0] + "\n\t1.1 Le loup\n\t1.2 La forêt\n"), std::string::npos) << text;
        // Saved and opened again, the pasted elasticker is there.
        b->setChanged(true);
        drelDocumentRef again = openStory(saveAs(b, pasteAfterClosing ? "after.jux" : "before.jux"));
        ASSERT_TRUE(again);
        drelElastiPlanRef reread = withText(planOf(again), "Le loup");
        ASSERT_TRUE(reread);
        EXPECT_DOUBLE_EQ(reread->loc->x, -375);
        EXPECT_EQ(reread->number, "1.1");
        close(again);
        close(b);
    }
}

// An elasticker standing exactly on a column's right edge belongs to that
// column: the export and the manuscript's elasticker menu list it in its own
// section, before the marker of the next one, as its number says.
TEST_F(PlanStories, AnElastickerOnAColumnEdgeIsListedInTheSectionItIsNumberedIn) {
    drelDocumentRef d = newStory();
    drelPlanViewRef plan = showPlan(d);
    struct Case {
        double x;
        const char* text;
        const char* number;
    };
    // The column edges: -255 between the first two columns, 135 between
    // the third and the fourth. The whole part of -255.5 is -255 too: the
    // two tie with the second section's marker and go in content order.
    const std::vector<Case> cases = {
        {-300, "a", "1.1"}, {-255, "b", "1.2"}, {-255.5, "c", "1.3"}, {135, "d", "3.1"}, {135.5, "e", "4.1"}};
    for (const Case& c : cases) addAt(d, c.x, -80, c.text);
    for (const Case& c : cases) EXPECT_EQ(withText(plan, c.text)->number, c.number) << c.text;
    const std::string text = plan->exportText(eventOf(d));
    EXPECT_NE(text.find(globPlan::sectionName[0] + "\n\t1.1 a\n\t1.2 b\n\t1.3 c\n\n" + globPlan::sectionName[1] + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\t3.1 d\n\n" + globPlan::sectionName[3] + "\n\t4.1 e\n"), std::string::npos) << text;
    // The manuscript's menu: the plan elastickers in plan order, each after
    // the marker of the section it is numbered in.
    drelEditViewRef manuscript = manuscriptOf(d);
    manuscript->preparePlanList(eventOf(d));
    std::vector<std::string> listed;
    for (int32_t i = 0; i <= manuscript->planList->uBound(); ++i) {
        auto m = std::dynamic_pointer_cast<drelElasticker>(manuscript->planList->getBlindly(i));
        ASSERT_TRUE(m && m->elastiPlanID);
        drelElastiPlanRef p = plan->elasAt(plan->findThisElasID(m->elastiPlanID));
        ASSERT_TRUE(p);
        listed.push_back(p->quiet ? "[" + plat::Str(int64_t(p->zone + 1)) + "]" : p->number);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"[1]", "1.1", "1.2", "1.3", "[2]", "[3]", "3.1", "[4]", "4.1", "[5]"}));
    close(d);
}

// The manuscript's label of an elasticker linked to a plan elasticker of the
// real plan: the plan's tab in its section's colour with its number, then
// the plan elasticker's text; for a section marker, the whole tab with the
// section's name and no text.
TEST_F(PlanStories, AManuscriptLabelShowsItsPlanElastickersTabAndText) {
    drelDocumentRef d = newStory();
    drelPlanViewRef plan = showPlan(d);
    drelElastiPlanRef step = addAt(d, -100, -80, "Le dragon se réveille");
    ASSERT_FALSE(step->number.empty());
    drelEditViewRef manuscript = manuscriptOf(d);
    manuscript->preparePlanList(eventOf(d));
    int checked = 0;
    for (int32_t i = 0; i <= manuscript->planList->uBound(); ++i) {
        auto m = std::dynamic_pointer_cast<drelElasticker>(manuscript->planList->getBlindly(i));
        ASSERT_TRUE(m && m->elastiPlanID);
        drelElastiPlanRef p = plan->elasAt(plan->findThisElasID(m->elastiPlanID));
        ASSERT_TRUE(p);
        if (p != step && !(p->quiet && p->zone == step->zone)) continue;
        SCOPED_TRACE(p->quiet ? "the marker of its section" : "the plan elasticker");
        m->reset(0, 0, 163.8, 18);
        auto g = std::make_shared<elastickerTest::ElasGraphics>();
        m->sideKick->drawAt(eventOf(d), g, nullptr, 0, 0, false);
        const plat::Color colour = globPlan::sectionColor[size_t(step->zone)];
        auto tab = g->of("fill", colour);
        ASSERT_EQ(tab.size(), 1u);
        EXPECT_NEAR(tab[0].w, p->quiet ? 163.8 : p->planWidthNum(), 1e-9);
        std::vector<std::string> written;
        for (const auto& op : g->ops)
            if (op.kind == "text") written.push_back(op.text);
        if (p->quiet)
            EXPECT_EQ(written, (std::vector<std::string>{globPlan::sectionName[size_t(step->zone)]}));
        else
            EXPECT_EQ(written, (std::vector<std::string>{step->number, "Le dragon se réveille"}));
        ++checked;
    }
    EXPECT_EQ(checked, 2);
    close(d);
}

// An elasticker picked up by its box and stuck on another word is one step:
// one undo puts it back on the words it covered, one redo moves it again.
// The margin labels stand in text order and the plan's link to its placed
// elasticker (the jump to it) follows each step. Free and plan-linked alike.
TEST_F(PlanStories, MovingAnElastickerIsOneStepThatUndoPutsBackAndRedoMovesAgain) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "plan-linked" : "free");
        drelDocumentRef d = newStory();
        drelPlanViewRef plan = showPlan(d);
        drelElastiPlanRef step = linked ? addAt(d, -100, -80, "Le dragon se réveille") : nullptr;
        drelEditViewRef manuscript = manuscriptOf(d);
        d->viewActivate(bVContext::make(manuscript->pID()), nullptr, nullptr, nullptr);
        ASSERT_EQ(d->theCanvas()->theDocument, manuscript);
        drelPageRef page = manuscript->thePage;
        auto text = page->story();
        //                   1         2         3         4
        //          1234567890123456789012345678901234567890123
        text->paste(1, text->length(), "Il etait une fois un dragon bleu qui dormait", page->styles[0]);
        text->touchRESETALL();
        page->myEditor->recalcIntern();
        page->recalcBounds();
        const uiEventRef ev = eventOf(d);
        // A press on that character of the page's text, in canvas pixels.
        auto pressAt = [&](int32_t position) {
            auto at = textLocator::make();
            page->myEditor->char2Loc(position, at);
            auto press = eventOf(d);
            press->mousedown = true;
            press->sp = page->myEditor;
            const double wx = page->myEditor->loc->x + at->x + 1, wy = page->myEditor->topY + at->y + at->h / 2;
            const bGContextRef& c = manuscript->ctx;
            press->mousex = c ? wx * c->z + c->sx : wx;
            press->mousey = c ? wy * c->z + c->sy : wy;
            return press;
        };
        auto stickWithTool = [&](int32_t position) {
            manuscript->toolForce(ev, theTools::theElasticker);
            theTools::theElasticker->mouseDown(pressAt(position));
        };
        // A free elasticker on "une" (10), and the one that moves on "dragon" (22).
        stickWithTool(11);
        drelElastickerRef other = manuscript->elasAt(0);
        drelElastickerRef moving;
        if (linked) {
            manuscript->preparePlanList(ev);
            for (int32_t i = 0; i <= manuscript->planList->uBound(); ++i) {
                auto m = std::dynamic_pointer_cast<drelElasticker>(manuscript->planList->getBlindly(i));
                if (m && plan->findThisElasID(m->elastiPlanID) >= 0 &&
                    plan->elasAt(plan->findThisElasID(m->elastiPlanID)) == step)
                    moving = m;
            }
            ASSERT_TRUE(moving);
            manuscript->setFloatSticker(moving);
        }
        stickWithTool(24);
        if (!linked) moving = manuscript->elasAt(1);
        ASSERT_TRUE(moving && other && moving != other);
        ASSERT_EQ(moving->position(), 22);
        EXPECT_EQ(moving->isFree(), !linked);
        d->undoMem()->clearAll();

        // Where the margin labels stand, in text order, and where the plan's
        // jump to its placed elasticker leads.
        auto labels = [&] { return manuscript->bagOfElas; };
        auto planJump = [&]() -> int32_t {
            if (!step) return 0;
            plan->updateElastiPlaced(ev);
            if (step->placedOnPage < 0 || !step->placedSP->labas || !step->placedSP->labas->editCtx) return -1;
            return step->placedSP->labas->editCtx->chBegin->ch;
        };
        auto expectOn = [&](int32_t position, const std::vector<drelElastickerRef>& order) {
            EXPECT_EQ(moving->position(), position);
            EXPECT_GE(manuscript->content->has(moving), 0);
            EXPECT_EQ(moving->stuff->at("CARET").objectAs<pTextLocator>()->ch, position);
            EXPECT_EQ(labels(), order);
            if (linked) {
                EXPECT_EQ(planJump(), position);
            }
        };
        expectOn(22, {other, moving});

        // Picked up by its box, then stuck on "Il" (1).
        auto pick = eventOf(d);
        pick->sp = moving->alterEgo;
        EXPECT_FALSE(moving->alterEgo->mouseDown(pick));
        EXPECT_EQ(manuscript->floatSticker(), moving);
        if (linked) {
            EXPECT_EQ(planJump(), -1);
        }
        theTools::theElasticker->mouseDown(pressAt(2));
        EXPECT_EQ(manuscript->floatSticker(), nullptr);
        expectOn(1, {moving, other});
        EXPECT_EQ(d->undoMem()->undoGetText(ev), globDrel::MU("undoApplEla"));

        // One undo: back on "dragon"; one redo: on "Il" again.
        d->undoMem()->undo(ev);
        expectOn(22, {other, moving});
        EXPECT_FALSE(d->undoMem()->undoPossible());
        d->undoMem()->redo(ev);
        expectOn(1, {moving, other});
        d->undoMem()->undo(ev);
        expectOn(22, {other, moving});

        // A pick-up with no stick after it is undone alone.
        EXPECT_FALSE(moving->alterEgo->mouseDown(pick));
        EXPECT_EQ(d->undoMem()->undoGetText(ev), globDrel::MU("delElas"));
        theTools::theElasticker->mouseDown([&] {
            auto nowhere = eventOf(d);
            nowhere->mousedown = true;
            return nowhere;
        }());
        EXPECT_EQ(manuscript->content->has(moving), -1);
        d->undoMem()->undo(ev);
        expectOn(22, {other, moving});
        close(d);
    }
}

}  // namespace
