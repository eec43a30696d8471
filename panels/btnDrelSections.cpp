/*
 * A press, its drags and its release work on one icon: mouseDown saves the resting place in
 * tempLoc and sinks the icon, mouseDrag raises or sinks it as the mouse leaves or returns, and
 * mouseUp runs the action and restores it. draw refreshes inactif through checkInactive before
 * choosing a picture, and mouseDown relies on the value left there. The action hands
 * viewRepresented to a story, which does the actual change of view.
 */
#include "panels/btnDrelSections.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocuments.h"
#include "product/globDrelLook.h"
#include "story/drelDocument.h"

btnDrelSections::btnDrelSections(const std::shared_ptr<drelDocument>& document, const std::string& iconKey,
                                 const std::string& shadowKey, int32_t viewID, const std::string& tip) {
    // No skins, no tool and no fast response: the zone button draws and
    // follows its own press.
    active();
    rollover = std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROzoneDisplay);
    rollOverText = tip;
    // Stays null for view 0, which is why checkInactive and action test it before use.
    if (viewID != 0) viewRepresented = bVContext::make(viewID, bVContext::kKeepPage);
    drelDoc = document;
    tempLoc = bPoint::make(0, 0);
    icon[0] = uiBitmap::make("zone " + iconKey, nullptr, 0);
    icon[1] = uiBitmap::make("zone " + iconKey + " ina", nullptr, 0);
    shadow = uiBitmap::make("shadow " + shadowKey, nullptr, 0);
    // One point shared by the three pictures.
    regPoint = bPoint::make(icon[0]->width() / 2.0, kRegistrationY);
    for (const uiBitmapRef& b : {icon[0], icon[1], shadow}) b->regPoint = regPoint;
    // Reads icon[0], so the pictures must be made first.
    calcWH();
    state = 0;
    mOver = 0;
    pressed = false;
    normalyHidden = true;
    inactif = false;
}

void btnDrelSections::calcWH() {
    width = icon[0]->width();
    height = icon[0]->height();
}

bVContextRef btnDrelSections::viewInfo() { return viewRepresented; }

void btnDrelSections::checkInactive(const uiEventRef& ev) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    if (canvas && canvas->theDialog) {
        inactif = true;
    } else {
        inactif = false;
        auto view = std::dynamic_pointer_cast<kivView>(canvas ? canvas->theDocument : nullptr);
        // A document that is not a kivView matches nothing and leaves the button active.
        if (view && viewRepresented && view->pID() == viewRepresented->viewID) inactif = true;
    }
    state = inactif ? 1 : 0;
}

void btnDrelSections::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    // The story of the window clicked in; the button's own story otherwise.
    auto story = std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
    // The weak reference gives null once the story is gone, and the click then does nothing.
    if (!story) story = drelDoc.lock();
    if (story && viewRepresented) story->viewActivate(viewRepresented, nullptr, nullptr, nullptr);
}

void btnDrelSections::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    checkInactive(ev);
    // The shadow gets neither finder nor click identifier, so the press area comes from the icon
    // alone.
    if (!inactif && shadow->pic) shadow->draw(ev, view, nullptr, nullptr);
    // Without a greyed picture the normal icon is shown, though the button still refuses presses.
    uiBitmapRef shown = inactif && icon[1]->pic ? icon[1] : icon[0];
    shown->draw(ev, view, finder, CLKID);
    const int32_t sx = (view && view->Context()) ? view->Context()->sx : 0;
    rollOverX = sx + shown->loc()->xi();
}

bool btnDrelSections::mouseDown(const uiEventRef& ev) {
    // Runs before the inactif test, so a refused press also ends the rollover.
    if (rollover) rollover->leaveSprite(ev, true);
    if (inactif) return false;
    pressed = true;
    mOver = 1;
    // Must be saved before the move, since drag and release both compute from it: an icon resting
    // at y 200 shows at 203 while pressed and at 200 once the mouse slides off.
    tempLoc->becomes(icon[0]->loc()->x, icon[0]->loc()->y);
    icon[0]->moveBy(0, 3);
    mustRedraw(ev, 0);
    return true;
}

void btnDrelSections::mouseDrag(const uiEventRef&, const uiEventRef& current) {
    if (!current || current->still) return;
    const int32_t over = current->sp.get() == this ? 1 : 0;
    // Moves and redraws only when the mouse crosses the button's edge, not at every drag event.
    if (over == mOver) return;
    mOver = over;
    icon[0]->moveTo(tempLoc->xi(), tempLoc->yi() + 3 * over);
    mustRedraw(current, 0);
}

void btnDrelSections::mouseUp(const uiEventRef&, const uiEventRef& current) {
    // The view change may drop the last other owner of this button.
    auto keep = shared_from_this();
    action(current, keep, plat::Variant());
    mOver = current && current->sp.get() == this ? 1 : 0;
    pressed = false;
    // An absolute position, so it is right whether the icon was sunk or raised at the release.
    icon[0]->moveTo(tempLoc->xi(), tempLoc->yi());
    mustRedraw(current, 0);
}

// With y = 60, the icon's top lies at 6 and the shadow's at 8.
void btnDrelSections::moveTo(int32_t x, int32_t y) {
    icon[0]->moveTo(x, y);
    icon[1]->moveTo(x, y);
    shadow->moveTo(x, y + 2);
}
