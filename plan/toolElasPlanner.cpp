/*
 * Hands a press to the plan view when that view is the stage's document; any other press answers
 * false.
 */
#include "plan/toolElasPlanner.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/toolSupport.h"
#include "plan/drelPlanView.h"

bool toolElasPlanner::mouseDown(const uiEventRef& ev) {
    if (!ev || !ev->stage) return false;
    auto view = std::dynamic_pointer_cast<drelPlanView>(ev->stage->theDocument);
    if (!view) return false;
    // Keeps this tool alive until the call returns, whatever the view does meanwhile.
    auto keep = shared_from_this();
    view->placeNewElastiPlan(ev);
    return true;
}

void toolElasPlanner::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursElasti"); }
