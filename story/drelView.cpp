/*
 * Extends the base view's drawing and entering: those overrides run kivView first and then add
 * their own part, so the target is painted over the content. Entering finds the story document
 * through the event and gives it the view's buttons. A null tool means that none is lent.
 */
#include "story/drelView.h"

#include "canvas/uiCanvas.h"
#include "docframe/kivDocuments.h"
#include "docframe/theTools.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "story/drelDocument.h"

void drelView::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    kivView::draw(ev, view, finder);
    globDrel::ifTheTargetExistsDrawIt(ev, view, finder);
}

void drelView::drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    kivView::drawVisible(ev, view, finder);
    recalcBounds();
}

void drelView::viewEntering(const uiEventRef& ev) {
    kivView::viewEntering(ev);
    installMyButtons(ev);
}

void drelView::installMyButtons(const uiEventRef& ev) {
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    if (!story || !story->toolboxGroup) return;
    story->toolboxGroup->fixedPartAdd(myButtons, globDrel::spaceBetweenTools);
    mustRedraw(ev, 0);
}

uiSpriteRef drelView::toolWhileModifiers(const uiEventRef& ev, const uiSpriteRef& tool) {
    if (!ev) return nullptr;
    // Space is settled before the subclass's hook is asked, so the hook cannot replace panning or
    // zooming.
    if (ev->spacebarDown) {
        if (ev->stage && ev->stage->theEditor) return nullptr;
        return ev->commandDown ? theTools::theZooming : theTools::thePanning;
    }
    if (uiSpriteRef own = toolWhileModSpecific(ev, tool)) return own;
    if (!ev->commandDown) return nullptr;
    // Testing tool first keeps a null tool from matching a shared tool that is itself null.
    if (tool && tool == theTools::theEditing) return theTools::theSelecting;
    if (tool && tool == theTools::theSelecting) return theTools::theEditing;
    return nullptr;
}
