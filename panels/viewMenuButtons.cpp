/*
 * Turns a press on a tool button into the opening of a popup menu owned by a view. The shared
 * mouseDown lets btnTool judge the press, finishes it on the spot, swaps the current tool, then
 * asks the subclass's menuOwner who opens the menu. The views are held weakly, so each press has
 * to cope with one that is gone.
 */
#include "panels/viewMenuButtons.h"

#include <cmath>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "foundation/trace.h"
#include "manuscript/drelEditView.h"
#include "product/globDrelTexts.h"

btnViewMenu::btnViewMenu(const std::string& iconName, bool noGreyed, const std::string& tipKey,
                         const rollOverDisplayRef& display)
    : btnTool(nullptr, "tool", iconName, true, noGreyed, nullptr, display, globDrel::MU(tipKey)) {}

bool btnViewMenu::mouseDown(const uiEventRef& ev) {
    // Keeps the button alive until the method returns, even if a call below drops the last other
    // reference to it.
    auto keep = shared_from_this();
    if (!btnTool::mouseDown(ev)) return false;
    // The press ends at once, as a release on the button (the press
    // event is both); the menu takes over the press.
    btnTool::mouseUp(ev, ev);
    theTools::temporaryNone();
    state = 1;
    menuPopupTriggableRef owner = menuOwner();
    // With no menu there is no later choice to put things back, so the tool and the state are
    // restored here and the press is declined.
    if (!owner) {
        trace::put("btnViewMenu.mouseDown: no view with a menu to open");
        theTools::temporaryBack();
        state = 0;
        return false;
    }
    // Whole pixels for the anchor: a centre at (120.7, 33.2) gives (116, 43).
    const double x = std::trunc(loc ? loc->x : 0), y = std::trunc(loc ? loc->y : 0);
    return owner->popupShow(ev, x - 4, y + 10);
}

btnMenuTask::btnMenuTask(const menuPopupTriggableRef& v, const rollOverDisplayRef& display)
    : btnViewMenu("ico ADDTASK2", true, "ro recMenu", display), view(v) {}

btnMenuElastickers::btnMenuElastickers(const std::shared_ptr<drelEditView>& v, const rollOverDisplayRef& display)
    : btnViewMenu("ico ELASMENU", false, "ro elas?", display), view(v) {
    toolRepresented = theTools::isToolRegistered(theTools::theElasticker);
}

// A view that is gone locks to null, and the cast passes that null on to mouseDown.
menuPopupTriggableRef btnMenuElastickers::menuOwner() const {
    return std::dynamic_pointer_cast<menuPopupTriggable>(view.lock());
}

btnMenuStyles::btnMenuStyles(const std::shared_ptr<drelEditView>& v, const rollOverDisplayRef& display)
    : btnViewMenu("ico STYLE", false, "ro styleMenu", display), view(v) {}

menuPopupTriggableRef btnMenuStyles::menuOwner() const {
    return std::dynamic_pointer_cast<menuPopupTriggable>(view.lock());
}

// inactif is worked out afresh at each drawing, before btnTool::draw runs, so a change of focus
// shows at the next redraw. A missing view, page or editor greys the button too.
void btnMenuStyles::draw(const uiEventRef& ev, const bGraphicsRef& surface, const bGraphicsRef& finder) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    if (!canvas || canvas->theDialog) {
        inactif = true;
    } else {
        // Active only while the writer types in the manuscript page.
        std::shared_ptr<drelEditView> v = view.lock();
        const focusABLE* pageEditor =
            v && v->thePage && v->thePage->myEditor ? static_cast<const focusABLE*>(v->thePage->myEditor.get())
                                                    : nullptr;
        inactif = !(pageEditor && canvas->theEditor.get() == pageEditor);
    }
    btnTool::draw(ev, surface, finder);
}
