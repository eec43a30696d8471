/*
 * Fills an event from the mouse position, the clock and the keyboard, and counts clicks that
 * follow each other closely. snap comes first and leaves the event without a target; snapTargets
 * then sets the sprite and the receiver. chrono, privMx and privMy carry over from one snap to the
 * next, which measures the click count and the still flag against them.
 */
#include "canvas/uiEvent.h"

#include <cstdlib>

#include "canvas/uiSprite.h"
#include "foundation/prefs.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/gui/Keyboard.h"

std::function<double()> uiEvent::clock = [] { return plat::Microseconds(); };

uiEvent::uiEvent(uiCanvas* canvas) : stage(canvas) {}
uiEvent::uiEvent(uiCanvas* canvas, std::string k) : stage(canvas), kind(std::move(k)) {}

void uiEvent::keygrab() {
    commandDown = plat::Keyboard::AsyncCommandKey();
    controlDown = plat::Keyboard::AsyncControlKey();
    spacebarDown = plat::Keyboard::AsyncKeyDown(49);
    shiftDown = plat::Keyboard::AsyncShiftKey();
    optionDown = plat::Keyboard::AsyncOptionKey();
    rightMouse = plat::IsContextualClick();
}

void uiEvent::becomes(const uiEventRef& other) {
    plat::require(other);
    stage = other->stage;
    sp = other->sp;
    target = other->target;
    mousex = other->mousex;
    mousey = other->mousey;
    privMx = other->privMx;
    privMy = other->privMy;
    isBAD = other->isBAD;
    commandDown = other->commandDown;
    shiftDown = other->shiftDown;
    controlDown = other->controlDown;
    optionDown = other->optionDown;
    spacebarDown = other->spacebarDown;
    rightMouse = other->rightMouse;
    still = other->still;
    // With the time and whole-pixel position copied, the next snap of this event measures from the
    // other event's last snap.
    chrono = other->chrono;
}

void uiEvent::snapTargets(const uiSpriteRef& sprite, const uiSpriteRef& tool) {
    sp = sprite;
    target = tool ? tool : sprite;
    isBAD = (target == nullptr);
}

void uiEvent::snap(uiCanvas* canvas, int32_t x, int32_t y) {
    if (!stage) throw plat::NilObjectException("the event has no canvas");
    plat::require(canvas);
    double now = clock ? clock() : plat::Microseconds();
    // Runs before the previous time and position are overwritten below. Quick clicks in place
    // count 0, 1, 2, then 0 again.
    if (isMultipleClickAware) {
        int64_t dx = std::llabs(int64_t(x) - privMx);
        int64_t dy = std::llabs(int64_t(y) - privMy);
        int64_t m = prefs::multipleClickMarge();
        if (now - chrono <= prefs::multipleClickDelay() && dx <= m && dy <= m)
            multipleClick = (multipleClick + 1) % 3;
        else
            multipleClick = 0;
    } else {
        multipleClick = 0;
    }
    chrono = now;
    still = (x == privMx && y == privMy);
    mousex = x;
    mousey = y;
    privMx = x;
    privMy = y;
    mousedown = plat::MouseButtonDown();
    stage = canvas;
    sp = nullptr;
    target = nullptr;
    isBAD = true;
    keygrab();
}

void uiEvent::possibleMultiple(const uiEventRef& current) {
    plat::require(current);
    if (!isMultipleClickAware) {
        multipleClick = 0;
        return;
    }
    // The margin is inclusive: if it is 4, a drag of 4 pixels keeps the count and 5 on either axis
    // clears it.
    int64_t m = prefs::multipleClickMarge();
    if (std::llabs(int64_t(current->privMx) - privMx) > m || std::llabs(int64_t(current->privMy) - privMy) > m)
        multipleClick = 0;
}

namespace mathAndGraphics {
void mouse2world(const uiEventRef& ev, const bGContextRef& t) {
    plat::require(ev);
    if (!t) return;
    // With mousex 300, sx 100 and z 2 this gives 100. A second call would convert again; privMx
    // and privMy stay in canvas pixels for the next snap.
    ev->mousex = (ev->mousex - double(t->sx)) / t->z;
    ev->mousey = (ev->mousey - double(t->sy)) / t->z;
}
}  // namespace mathAndGraphics
