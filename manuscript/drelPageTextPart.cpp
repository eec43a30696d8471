/*
 * Runs a text undo or redo with its record lent to the manuscript view, then journals into the
 * inverse any places gathered meanwhile.
 */
#include "manuscript/drelPageTextPart.h"

#include "manuscript/drelEditView.h"

undoContextRef drelPageTextPart::undo(const uiEventRef& ev, const undoContextRef& record) {
    auto page = std::dynamic_pointer_cast<drelPage>(resp.lock());
    auto view = page ? std::dynamic_pointer_cast<drelEditView>(page->view()) : nullptr;
    if (!view) return kivTextObjectPart::undo(ev, record);
    auto keep = view;
    view->replaying = record;
    view->replayPlaces.clear();
    undoContextRef inverse;
    try {
        inverse = kivTextObjectPart::undo(ev, record);
    } catch (...) {
        // A throwing undo must not leave the view holding a record that is no longer being
        // replayed.
        view->replaying = nullptr;
        throw;
    }
    view->replaying = nullptr;
    if (inverse && !view->replayPlaces.empty()) view->journalPlaces(inverse, view->replayPlaces);
    view->replayPlaces.clear();
    return inverse;
}
