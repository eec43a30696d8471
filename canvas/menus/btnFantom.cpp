/*
 * Passes mouse events and ticks on to the sprite in resp, which is held weakly. Each handler locks
 * resp for the length of the call, so the responder cannot be destroyed halfway, and once it is
 * gone the event does nothing. Setting inactif stops every handler except mouseDrag.
 */
#include "canvas/menus/btnFantom.h"

#include "canvas/uiEvent.h"

btnFantom::btnFantom(const uiSpriteRef& responder, int32_t number) {
    active();
    inactif = false;
    resp = responder;
    lequel = number;
}

bool btnFantom::mouseDown(const uiEventRef& ev) {
    if (inactif) return false;
    uiSpriteRef r = resp.lock();
    // False when the responder is gone, otherwise the responder's own answer.
    return r && r->mouseDown(ev);
}

void btnFantom::mouseEnter(const uiEventRef& ev) {
    if (inactif) return;
    if (uiSpriteRef r = resp.lock()) r->mouseEnter(ev);
}

void btnFantom::mouseLeave(const uiEventRef& ev) {
    if (inactif) return;
    if (uiSpriteRef r = resp.lock()) r->mouseLeave(ev);
}

void btnFantom::mouseMove(const uiEventRef& ev) {
    if (inactif || (ev && ev->still)) return;
    if (uiSpriteRef r = resp.lock()) r->mouseMove(ev);
}

void btnFantom::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (inactif) return;
    if (uiSpriteRef r = resp.lock()) r->mouseUp(pressEvent, current);
}

void btnFantom::nextFrame(const uiEventRef& ev) {
    if (inactif) return;
    if (uiSpriteRef r = resp.lock()) r->nextFrame(ev);
}

void btnFantom::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (current && current->still) return;
    if (uiSpriteRef r = resp.lock()) r->mouseDrag(pressEvent, current);
}
