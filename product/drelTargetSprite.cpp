/*
 * Makes the banner act as a button: it claims the press, and the release leads to the target field
 * if both happened over this sprite.
 */
#include "product/drelTargetSprite.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "platform/core/Exceptions.h"
#include "product/focusPoint.h"

drelTargetSprite::drelTargetSprite() { active(); }

bool drelTargetSprite::mouseDown(const uiEventRef&) { return true; }

void drelTargetSprite::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    plat::require(pressEvent);
    plat::require(current);
    // A release over nothing or over another sprite has no effect.
    if (!current->sp || current->sp != pressEvent->sp || current->sp.get() != this) return;
    globDrel::goToTargetField(current);
}

void drelTargetSprite::mouseEnter(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(uiHooks::callFingerCursor());
}

void drelTargetSprite::mouseLeave(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(nullptr);
}
