#pragma once
// A real story's manuscript and storyline plan as the program makes them:
// the two zone views' makers and the elasticker and planner tools, for the
// tests of stories whose link step makes those views.
#include <memory>

#include "docframe/theTools.h"
#include "manuscript/drelEditView.h"
#include "manuscript/toolElasticker.h"
#include "plan/drelPlanView.h"
#include "plan/toolElasPlanner.h"
#include "story/zoneViews.h"

namespace planTest {

// Before the story is made.
inline void useManuscriptAndPlan() {
    zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        return std::static_pointer_cast<kivView>(drelEditView::make(id));
    });
    zoneViews::setMaker("DREL_PLAN_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
        return std::static_pointer_cast<kivView>(drelPlanView::make(id));
    });
    theTools::resetForTesting();
    theTools::elastickerFactory = [] { return uiSpriteRef(std::make_shared<toolElasticker>()); };
    theTools::elasPlannerFactory = [] { return uiSpriteRef(std::make_shared<toolElasPlanner>()); };
    theTools::initTheTools();
}

// Once the story is closed: the tools' makers are let go.
inline void forgetManuscriptAndPlanTools() {
    theTools::elastickerFactory = nullptr;
    theTools::elasPlannerFactory = nullptr;
}

}  // namespace planTest
