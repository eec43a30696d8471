/*
 * Routes a press to the text editor under the pointer, found either through the pressed object or
 * as the pressed sprite itself. Both ways select the responsible object, give the editor the focus
 * and store the receiver of the press in ev->target. The tool keeps no state between events.
 */
#include "docframe/toolTextedit.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivView.h"
#include "docframe/toolSupport.h"
#include "editing/uiEditor.h"

toolTextedit::toolTextedit() : xy(bPoint::make(0, 0)) {}

bool toolTextedit::mouseDown(const uiEventRef& ev) {
    auto view = toolSupport::viewOf(ev);
    if (!view) return false;
    uiCanvas* canvas = ev->stage;
    uiSpriteRef sp = ev->sp;
    if (auto object = std::dynamic_pointer_cast<kivObject>(sp)) {
        std::shared_ptr<uiEditor> editor = object->hasEditor(ev);
        // Leaves before the selection or the focus has been touched.
        if (!editor) return false;
        if (kivObjectRef r = view->respConcerned(object)) view->selectAddAlone(r);
        view->selectionToFront(view->selection);
        // Focus comes before the press, so the editor is already active when its mouseDown runs.
        canvas->activateEditor(ev, editor->asFocusABLE());
        // The object is offered the press first, and its editor gets it only if the object
        // declines.
        if (object->mouseDown(ev)) {
            ev->target = object;
            return true;
        }
        ev->target = editor;
        return editor->mouseDown(ev);
    }
    if (auto editor = std::dynamic_pointer_cast<uiEditor>(sp)) {
        if (auto owner = std::dynamic_pointer_cast<kivObject>(editor->owner())) {
            if (kivObjectRef r = view->respConcerned(owner)) view->selectAddAlone(r);
            view->selectionToFront(view->selection);
        }
        ev->target = editor;
        canvas->activateEditor(ev, editor->asFocusABLE());
        return editor->mouseDown(ev);
    }
    view->selectClear(ev);
    canvas->activateEditor(ev, nullptr);
    return true;
}

void toolTextedit::mouseDrag(const uiEventRef&, const uiEventRef&) {}
void toolTextedit::mouseUp(const uiEventRef&, const uiEventRef&) {}

void toolTextedit::mouseMove(const uiEventRef& ev) { toolSupport::setCursor(ev, "cursTexte"); }

void toolTextedit::mouseUpDouble(const uiEventRef&, const uiEventRef& current) {
    // The view comes from the release event, since no view was stored at the press.
    if (auto view = toolSupport::viewOf(current)) view->toolDoubleClicEdit(current);
}
