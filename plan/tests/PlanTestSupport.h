/*
 * Builds a small story with both views and keeps the test's shortcuts to it in step. SetUp
 * prepares the tools and then hands a new PlanStory to open, which points doc, canvas, view and
 * plan at it; saveAndReopen goes through open again with the story read back. The helpers act on
 * whichever story was opened last, so objects fetched before a reopening belong to the former one.
 */
#pragma once
// The plan's tests: a story reduced to its manuscript and its storyline
// plan (the plan answering the manuscript's questions), the tool registry
// with the two elasticker tools, and helpers that add plan elastickers.
#include <memory>
#include <string>
#include <vector>

#include "docframe/theTools.h"
#include "foundation/bGContext.h"
#include "manuscript/tests/ManuscriptTestSupport.h"
#include "manuscript/toolElasticker.h"
#include "plan/drelPlanView.h"
#include "plan/toolElasPlanner.h"
#include "store/ddDepot.h"

namespace planTest {

using namespace manuscriptTest;

class PlanStory : public kivDocument, public planHostABLE {
public:
    void linkStuff() override {
        manuscript = drelEditView::make(depot->asIDsystem("DREL_EDIT_VIEW"));
        manuscript->setNameOfView(globDrel::MU("zon5"));
        plan = drelPlanView::make(depot->asIDsystem("DREL_PLAN_VIEW"));
        plan->setNameOfView(globDrel::MU("zon2"));
        // The function holds the manuscript weakly, so the plan does not keep it alive. Once it is
        // gone lock gives null, and updateElastiPlaced returns without touching the plan
        // elastickers.
        std::weak_ptr<drelEditView> m = manuscript;
        plan->manuscriptOf = [m](const uiEventRef&) { return m.lock(); };
    }
    planViewABLERef planOfStory() override { return plan; }
    std::string storyTitle(bool placeholder) override { return title.empty() ? kivDocument::storyTitle(placeholder) : title; }
    std::string storyAuthor(bool placeholder) override {
        return author.empty() ? kivDocument::storyAuthor(placeholder) : author;
    }
    std::string title, author;
    drelEditViewRef manuscript;
    drelPlanViewRef plan;
};
using PlanStoryRef = std::shared_ptr<PlanStory>;

class PlanFixture : public docframeTest::DocframeFixture {
public:
    void SetUp() override {
        DocframeFixture::SetUp();
        startStory(language);
        theTools::resetForTesting();
        // Both factories are set before initTheTools, and the story comes last, because
        // drelPlanView::make asks theTools for its button.
        theTools::elastickerFactory = [] { return uiSpriteRef(std::make_shared<toolElasticker>()); };
        theTools::elasPlannerFactory = [] { return uiSpriteRef(std::make_shared<toolElasPlanner>()); };
        theTools::initTheTools();
        open(kivDocument::makeNew<PlanStory>(1));
    }
    void TearDown() override {
        if (canvas) canvas->theDocument = nullptr;
        theTools::resetForTesting();
        theTools::elastickerFactory = nullptr;
        theTools::elasPlannerFactory = nullptr;
        globDrel::theApplicationLanguage = 0;
        DocframeFixture::TearDown();
    }
    void open(const PlanStoryRef& d) {
        if (canvas) canvas->theDocument = nullptr;
        doc = d;
        canvas = doc->theCanvas();
        view = doc->plan;
        plan = view->thePlan;
        canvas->theDocument = view;
        view->height = 600;
        view->width = 1000;
        view->ctx = bGContext::make();
        // Half the width and half the height set above, at a zoom of 1.
        view->ctx->sx = 500;
        view->ctx->sy = 300;
        view->ctx->z = 1;
    }
    void saveAndReopen(const std::string& name = "story.jux") {
        auto reopened = savedAndOpenedAgain(doc, name);
        // A failed assertion leaves only this function: the test goes on with the former story
        // still open.
        ASSERT_TRUE(reopened && reopened->plan);
        open(reopened);
    }
    uiEventRef event() { return uiEvent::make(canvas.get()); }
    // A plan elasticker made as the view makes one, inserted as one undo step.
    drelElastiPlanRef addAt(double x, double y, const std::string& text = "") {
        // x and y go straight to the new elasticker, with no conversion from the mouse. The text
        // is pasted before the insertion, so it is not an undo step of its own.
        drelElastiPlanRef e = view->newElasPlanObject(event(), x, y);
        if (!text.empty()) {
            auto t = e->myEditor->src;
            t->paste(1, t->length(), text, globElastikers::sty);
            e->myEditor->recalcIntern();
        }
        view->actionInsert(event(), e, globDrel::MU("undoNewEla"));
        return e;
    }
    std::vector<drelElastiPlanRef> markers() const {
        std::vector<drelElastiPlanRef> r;
        // The result follows content order, not plan order.
        for (int32_t i = 1; i <= view->content->uBound(); ++i)
            if (auto e = view->elasAt(i); e && e->quiet) r.push_back(e);
        return r;
    }
    // The column's text becomes these paragraphs.
    void typeColumn(int32_t column, const std::string& text) {
        // column must be 0 to 4, as it is not checked. The paste replaces the whole text, and
        // recalcIntern then updates the part.
        auto t = plan->myEditor[size_t(column)]->src;
        t->paste(1, t->length(), text, globPlan::sty);
        plan->myEditor[size_t(column)]->recalcIntern();
    }

    // SetUp reads this, so a test that wants another language must set it before SetUp runs, for
    // instance in its fixture's constructor.
    int32_t language = 0;
    PlanStoryRef doc;
    uiCanvasRef canvas;
    drelPlanViewRef view;
    drelPlanRef plan;
};

}  // namespace planTest
