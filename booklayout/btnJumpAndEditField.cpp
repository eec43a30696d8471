/*
 * Turns a click on an invisible zone into a jump to a project field. The press is accepted, and
 * the release then decides whether to jump.
 */
#include "booklayout/btnJumpAndEditField.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Exceptions.h"
#include "product/focusPoint.h"

btnJumpAndEditField::btnJumpAndEditField(const std::string& t, int32_t r) : tag(t), rec(r) { active(); }

bool btnJumpAndEditField::mouseDown(const uiEventRef&) { return true; }

void btnJumpAndEditField::mouseEnter(const uiEventRef& ev) {
    // The event is required, but its stage may be null, and then the cursor stays as it is.
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(uiHooks::callFingerCursor());
}

void btnJumpAndEditField::mouseLeave(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(nullptr);
}

void btnJumpAndEditField::mouseUp(const uiEventRef&, const uiEventRef& current) {
    plat::require(current);
    // Compares the sprite under the release with this one, so dragging off the zone cancels the
    // click.
    if (current->sp.get() != this) return;
    auto keep = shared_from_this();  // the jump may drop the cover that owns this zone
    globDrel::goToProjectField(current, tag, rec);
}
