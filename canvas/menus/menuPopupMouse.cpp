// The popup menu's answers to the mouse: the opening press and its release,
// drag selection, hover, edge scrolling, and the close.
#include <algorithm>
#include <cmath>

#include "canvas/menus/menuPopup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

namespace {
// The canvas's microsecond clock (tests replace it).
double now() { return uiEvent::clock ? uiEvent::clock() : plat::Microseconds(); }
}  // namespace

bool menuPopup::mouseDown(const uiEventRef& ev) {
    plat::require(ev);
    if (firstDown) {
        ex = ey = 0;
        cx = ev->mousex;
        cy = ev->mousey;
        delai = now() + kStillHoldMicroseconds;
        firstDown = false;
        hasDragEnough = false;
        canClickAgain = true;
        return true;
    }
    if (ev->sp && ev->sp == shield) {
        // A click outside the panel only closes it.
        currentSelected = nullptr;
        hide(ev);
        return false;
    }
    return true;
}

bool menuPopup::dragFarEnough(const uiEventRef& ev) {
    plat::require(ev);
    ex = std::max(ex, std::abs(ev->mousex - cx));
    ey = std::max(ey, std::abs(ev->mousey - cy));
    return ex > kDragThreshold || ey > kDragThreshold;
}

void menuPopup::mouseDrag(const uiEventRef&, const uiEventRef& current) {
    plat::require(current);
    if (!hasDragEnough && dragFarEnough(current)) {
        hasDragEnough = true;
        canClickAgain = false;
    }
    if (!canClickAgain) {
        if (overItem(current->sp)) mustRedraw(current, 0);
        checkScrollNeeded(current);
    }
}

void menuPopup::mouseUp(const uiEventRef&, const uiEventRef& current) {
    plat::require(current);
    if (canClickAgain && !hasDragEnough && delai < now()) {
        // The opening press was held still too long: nothing is chosen.
        canClickAgain = false;
        currentSelected = nullptr;
        hide(current);
        return;
    }
    if (canClickAgain) {
        // The release of a click on the menu's button: wait for a second click.
        canClickAgain = false;
        return;
    }
    if (!current->sp || current->sp == shield) currentSelected = nullptr;
    else overItem(current->sp);
    hide(current);
}

void menuPopup::mouseEnter(const uiEventRef& ev) {
    plat::require(ev);
    if (overItem(ev->sp)) mustRedraw(ev, 0);
}

void menuPopup::mouseLeave(const uiEventRef& ev) {
    if (overItem(nullptr)) mustRedraw(ev, 0);
}

void menuPopup::mouseMove(const uiEventRef& ev) {
    plat::require(ev);
    if (ev->sp.get() == this) checkScrollNeeded(ev);
}

void menuPopup::checkScrollNeeded(const uiEventRef& ev) {
    plat::require(ev);
    uiCanvas* canvas = plat::require(ev->stage, "the event has no canvas");
    const double y = ev->mousey;
    const int32_t H = canvas->Height(), M = margeScroll;
    const int32_t last = int32_t(scrollSteps.size()) - 1;
    if (y < M) {
        const int32_t depth = std::clamp(plat::toInt32(std::abs(y - M)), 1, last);
        moveBy(ev, scrollSteps[size_t(depth)], true);
        mustRedraw(ev, 0);
    } else if (y > H - M) {
        const int32_t depth = std::clamp(plat::toInt32(y - H + M), 1, last);
        moveBy(ev, -scrollSteps[size_t(depth)], true);
        mustRedraw(ev, 0);
    }
}

void menuPopup::moveBy(const uiEventRef& ev, int32_t d, bool vertical) {
    if (!vertical) {
        outBounds->setX(outBounds->x() + d);
        bounds->setX(bounds->x() + d);
        return;
    }
    plat::require(ev);
    uiCanvas* canvas = plat::require(ev->stage, "the event has no canvas");
    const int32_t H = canvas->Height(), M = margeScroll;
    // A panel that fits lies wholly inside the canvas already: it stays.
    if (outBounds->h() <= H) return;
    const int32_t panelH = plat::toInt32(outBounds->h());
    const int32_t t = plat::toInt32(outBounds->y() + d), b = t + panelH;
    if (t > M) {
        outBounds->setY(M);
        bounds->setY(margins->y + M);
    } else if (b < H - M) {
        const int32_t top = H - M - panelH;
        outBounds->setY(top);
        bounds->setY(margins->y + top);
    } else {
        outBounds->setY(outBounds->y() + d);
        bounds->setY(bounds->y() + d);
    }
}

void menuPopup::hide(const uiEventRef& ev) {
    plat::require(ev);
    menuPopupTriggableRef owner = waitingForMe.lock();
    // Forgotten, and the redraw asked for, before the owner is told: the
    // owner may open this popup again, and its own redraw request (an
    // anchor asks for three) is not to be cut down by this one.
    waitingForMe.reset();
    if (ev->stage) mustRedraw(ev, 0);
    const menuPopupRef me = self();
    if (owner) owner->popupSelect(ev, me, currentSelected);
    else if (ev->stage && ev->stage->thePopup.get() == this)
        ev->stage->showPopup(nullptr);  // no owner left to take the popup off the canvas
}

namespace popSystem {

void hidePop(const uiEventRef& ev) {
    if (!ev || !ev->stage) return;
    uiCanvas* canvas = ev->stage;
    auto popup = std::dynamic_pointer_cast<menuPopup>(canvas->thePopup);
    if (!popup) return;
    canvas->showPopup(nullptr);
    popup->currentSelected = nullptr;
    popup->hide(ev);
    canvas->drawRemote();
}

}  // namespace popSystem
