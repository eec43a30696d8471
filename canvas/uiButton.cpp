/*
 * Turns presses, drags and releases into the button's fields, asking for a redraw as they change.
 * A release over the button passes through the virtual action to the responder, while a release
 * elsewhere only resets the look.
 */
#include "canvas/uiButton.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Exceptions.h"

namespace {
void setCursor(const uiEventRef& ev, const plat::MouseCursorRef& c) {
    plat::require(ev);
    if (ev->stage) ev->stage->cursor(c);
}
}  // namespace

bool uiButton::mouseDown(const uiEventRef& ev) {
    if (inactif) return false;
    pressed = true;
    mOver = 1;
    mustRedraw(ev, 0);
    return true;
}

void uiButton::mouseDrag(const uiEventRef&, const uiEventRef& current) {
    plat::require(current);
    if (current->still) return;
    const int32_t over = current->sp.get() == this ? 1 : 0;
    // Only crossing the button's edge causes a redraw, not every move.
    if (over == mOver) return;
    mOver = over;
    mustRedraw(current, 0);
}

void uiButton::mouseUp(const uiEventRef&, const uiEventRef& current) {
    plat::require(current);
    if (current->sp.get() == this) {
        // Any non-zero state counts as on, and flips to 0.
        if (canBeToggled) state = (state != 0) ? 0 : 1;
        // The state has already flipped, but pressed is still true while the responder runs.
        // shared_from_this needs the button to be owned by a shared_ptr.
        action(current, shared_from_this(), plat::Variant());
    } else {
        mOver = 0;
    }
    pressed = false;
    mustRedraw(current, 0);
}

void uiButton::mouseEnter(const uiEventRef& ev) {
    if (inactif) {
        setCursor(ev, nullptr);
        return;
    }
    setCursor(ev, uiHooks::callFingerCursor());
    if (!normalyHidden) return;
    pressed = false;
    mOver = 1;
    mustRedraw(ev, 0);
}

void uiButton::mouseLeave(const uiEventRef& ev) {
    setCursor(ev, nullptr);
    if (!normalyHidden) return;
    pressed = false;
    mOver = 0;
    mustRedraw(ev, 0);
}

void uiButton::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    // The lock keeps the responder alive during the call.
    if (ActionnABLERef r = resp.lock()) r->action(ev, shared_from_this(), plat::Variant());
}

void uiButton::moveTo(int32_t x, int32_t y) {
    if (loc) loc->becomes(double(x), double(y));
}
