/*
 * Both handlers delegate: the view reached through the event's stage places the note itself, and a
 * press without such a view answers false and changes nothing.
 */
#include "manuscript/toolNotetaker.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docHooks.h"
#include "manuscript/drelEditView.h"

bool toolNotetaker::mouseDown(const uiEventRef& ev) {
    if (!ev || !ev->stage) return false;
    auto view = std::dynamic_pointer_cast<drelEditView>(ev->stage->theDocument);
    if (!view) return false;
    view->placeNewNote(ev);
    return true;
}

void toolNotetaker::mouseMove(const uiEventRef& ev) {
    if (ev && ev->stage) ev->stage->cursor(docHooks::callCursorNamed("cursNote"));
}
