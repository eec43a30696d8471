/*
 * Goes from an event to its canvas, its window and the document shown there; a null at one step
 * comes out as null at the end, so callers test just the final result.
 */
#include "docframe/kivDocuments.h"

#include "canvas/uiCanvas.h"

namespace kiv {

kivDocumentWindow* documentWindowOf(plat::Window* window) { return dynamic_cast<kivDocumentWindow*>(window); }

kivDocumentRef documentOfWindow(plat::Window* window) {
    kivDocumentWindow* w = documentWindowOf(window);
    return w ? w->theDocument() : nullptr;
}

kivDocumentRef documentOfCanvas(plat::Canvas* canvas) { return canvas ? documentOfWindow(canvas->window()) : nullptr; }

kivDocumentRef documentOfEvent(const uiEventRef& ev) { return ev ? documentOfCanvas(ev->stage) : nullptr; }

kivDocumentWindow* frontDocWindow() {
    // A window whose weak reference to its document has expired is passed over too, and the search
    // goes on behind it.
    for (plat::Window* w : plat::Window::frontToBack())
        if (kivDocumentWindow* d = documentWindowOf(w); d && d->isVisible() && d->theDocument()) return d;
    return nullptr;
}

kivDocumentRef frontDocument() {
    kivDocumentWindow* w = frontDocWindow();
    return w ? w->theDocument() : nullptr;
}

}  // namespace kiv
