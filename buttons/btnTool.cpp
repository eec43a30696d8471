/*
 * Runs a panel button that may stand for a tool, with an icon drawn over its skin. A press saves
 * the icon's resting place in tempLoc; drag and release work from that point, so the one-pixel
 * shifts do not add up. followCurrentTool copies the hook's current tool into state, at a tick and
 * before a drawing. Drawing also records rollOverX, which mouseEnter later passes to the tip
 * display, so the tip goes where the icon was last drawn.
 */
#include "buttons/btnTool.h"

#include "buttons/btnHooks.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"

btnTool::btnTool(const ActionnABLERef& responder, const std::string& k, const std::string& iconName, bool toggling,
                 bool noGreyed, const bPointRef& location) {
    buildTool(responder, k, iconName, toggling, noGreyed, location);
}

btnTool::btnTool(const ActionnABLERef& responder, const std::string& k, const std::string& iconName, bool toggling,
                 bool noGreyed, const bPointRef& location, const rollOverDisplayRef& display, const std::string& tip) {
    buildTool(responder, k, iconName, toggling, noGreyed, location);
    rollover = display;
    rollOverText = tip;
}

void btnTool::buildTool(const ActionnABLERef& responder, const std::string& k, const std::string& iconName,
                        bool toggling, bool noGreyed, const bPointRef& location) {
    // build must run first: it makes the skin names from k and clears normalyHidden. Only then can
    // kind take the icon name and the button become hidden at rest.
    build(responder, k, toggling, location, 2);
    kind = iconName;
    normalyHidden = true;
    icon[0] = uiBitmap::make(iconName, location, 0);
    icon[1] = noGreyed ? nullptr : uiBitmap::make(iconName + " ina", location, 0);
    tempLoc = bPoint::make(0, 0);
    fastResponse = true;
    toolRepresented = -1;
}

btnToolRef btnTool::makeForTool(const std::string& iconName, const ActionnABLERef& responder, int32_t toolIndex,
                                const rollOverDisplayRef& display, const std::string& tip) {
    auto b = make(responder, "tool", iconName, true, false, nullptr);
    b->toolRepresented = toolIndex;
    b->rollover = display;
    b->rollOverText = tip;
    return b;
}

bool btnTool::dialogShown(const uiEventRef& ev) const { return ev && ev->stage && ev->stage->theDialog; }

uiBitmapRef btnTool::iconToDraw(const uiEventRef& ev) const {
    const bool greyed = dialogShown(ev) || inactif;
    return (greyed && icon[1]) ? icon[1] : icon[0];
}

void btnTool::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    followCurrentTool();
    // With a dialog up the skin is drawn as state 0, yet state itself is kept, so the current tool
    // shows down again once the dialog goes.
    drawSkin(ev, view, finder, dialogShown(ev) ? 0 : state);
    rollOverX = -999;
    uiBitmapRef ic = iconToDraw(ev);
    if (!ic) return;
    ic->draw(ev, view, nullptr, nullptr);
    const int32_t offset = (view && view->Context()) ? view->Context()->sx : 0;
    rollOverX = offset + ic->loc()->xi();
}

bool btnTool::mouseDown(const uiEventRef& ev) {
    // The tip goes before the base class decides, so even a refused press removes it.
    if (rollover) rollover->leaveSprite(ev, true);
    if (!uiButton::mouseDown(ev)) return false;
    if (toolRepresented > 0) btnHooks::callTemporaryNone();
    if (icon[0]) tempLoc->becomes(icon[0]->loc());
    moveIcon(tempLoc->xi(), tempLoc->yi() + 1);
    mustRedraw(ev, 0);
    if (fastResponse) fastPossible = true;
    return true;
}

void btnTool::mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) {
    uiButton::mouseDrag(pressEvent, current);
    // mOver is the offset itself: 1 over the button lowers the icon a pixel, 0 puts it back at
    // rest.
    moveIcon(tempLoc->xi(), tempLoc->yi() + mOver);
}

void btnTool::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    plat::require(current);
    if (toolRepresented > 0) btnHooks::callTemporaryBack();
    if (fastPossible && current->sp.get() != this) {
        // The release happened elsewhere, so this button is put in as the sprite under the mouse
        // before the base class handles it. mOver is cleared afterwards because the mouse is not
        // really here.
        current->sp = shared_from_this();
        uiButton::mouseUp(pressEvent, current);
        mOver = 0;
    } else {
        uiButton::mouseUp(pressEvent, current);
    }
    fastPossible = false;
    if (icon[0]) icon[0]->moveTo(tempLoc->xi(), tempLoc->yi());
}

void btnTool::nextFrame(const uiEventRef& ev) {
    if (toolRepresented <= 0) return;
    // A button with a tool is made active again at each tick, so setting inactif on it lasts only
    // until then.
    inactif = false;
    if (followCurrentTool()) mustRedraw(ev, 0);
}

bool btnTool::followCurrentTool() {
    if (toolRepresented <= 0) return false;
    const bool current = btnHooks::callCurToolIndex() == toolRepresented;
    if (current && state == 0) {
        state = 1;
        return true;
    }
    if (!current && state == 1) {
        state = 0;
        return true;
    }
    return false;
}

void btnTool::mouseEnter(const uiEventRef& ev) {
    uiButton::mouseEnter(ev);
    if (rollover) {
        rollOverTimes = rollover->enterSprite(ev, rollOverText, rollOverX, 0, rollOverTimes);
    } else if (ev && ev->stage && ev->stage->theRollOver) {
        // A button without a tip display dismisses the tip a neighbour left up.
        ev->stage->theRollOver->mouseLeave(ev);
    }
}

void btnTool::mouseLeave(const uiEventRef& ev) {
    uiButton::mouseLeave(ev);
    if (rollover) rollover->leaveSprite(ev, false);
}

void btnTool::moveIcon(int32_t x, int32_t y) {
    if (icon[0]) icon[0]->moveTo(x, y);
}

void btnTool::moveTo(int32_t x, int32_t y) {
    for (auto& ic : icon)
        if (ic) ic->moveTo(x, y);
    btnSprite::moveTo(x, y);
}
