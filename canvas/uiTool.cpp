/*
 * Forwards each mouse operation to the sprite the event found under the mouse, and does nothing
 * when there is none. Only a press leaves a trace, the event's target. Operations with two events
 * look in the current one, so the sprite reached may differ from the one pressed.
 */
#include "canvas/uiTool.h"

#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"

namespace {
// The sprite under the mouse, held while it runs.
uiSpriteRef under(const uiEventRef& ev) { return plat::require(ev)->sp; }
}  // namespace

bool uiTool::mouseDown(const uiEventRef& ev) {
    uiSpriteRef sp = under(ev);
    if (!sp || !sp->mouseDown(ev)) return false;
    // Set only once the sprite has accepted; after a refusal the target stays as it was, and
    // during the sprite's own mouseDown it is not yet set.
    ev->target = sp;
    return true;
}

void uiTool::mouseEnter(const uiEventRef& ev) {
    if (uiSpriteRef sp = under(ev)) sp->mouseEnter(ev);
}
void uiTool::mouseLeave(const uiEventRef& ev) {
    if (uiSpriteRef sp = under(ev)) sp->mouseLeave(ev);
}
void uiTool::mouseMove(const uiEventRef& ev) {
    if (uiSpriteRef sp = under(ev)) sp->mouseMove(ev);
}
void uiTool::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (uiSpriteRef sp = under(current)) sp->mouseDrag(pressEvent, current);
}
void uiTool::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (uiSpriteRef sp = under(current)) sp->mouseUp(pressEvent, current);
}
void uiTool::mouseUpDouble(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (uiSpriteRef sp = under(current)) sp->mouseUpDouble(pressEvent, current);
}
void uiTool::mouseUpTriple(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (uiSpriteRef sp = under(current)) sp->mouseUpTriple(pressEvent, current);
}
