/*
 * Draws a clickable helper character and opens or closes its help bubble. A click goes from
 * mouseUp to action, which switches between startTalking and stopTalking. The talking flag then
 * selects the picture, the hit drawing and whether keys go to the bubble. Instances must come from
 * make, since the bubble is created there and the handlers use shared_from_this.
 */
#include "help/btnHelperBoy.h"

#include "canvas/uiCanvas.h"
#include "foundation/trace.h"
#include "help/globBulle.h"

namespace {

// The picture of that name with its registration point: centred across,
// its bottom edge `lift` pixels above the location.
uiBitmapRef placedPicture(const std::string& name, int32_t lift, bPointRef& reg) {
    uiBitmapRef pic = uiBitmap::make(name, nullptr, 0);
    const double w = pic->width(), h = pic->height();
    // A picture 40 wide and 60 high with a lift of 22 gets the point (19, 82), which leaves its
    // bottom edge 22 pixels above the location.
    reg = bPoint::make(w / 2 - 1, h + lift);
    pic->regPoint = reg;
    return pic;
}

}  // namespace

btnHelperBoy::btnHelperBoy() {
    active();
    canBeToggled = false;
    tempLoc = bPoint::make(0, 0);
    // Where its group placed it (the middle of its foot), for the sprites
    // that keep clear of it.
    loc = bPoint::make(0, 0);
    icon[0] = placedPicture("helper 2", 22, regPoint);
    // Both calls write regPoint, so the sprite ends up with the point of the second picture.
    icon[1] = placedPicture("helper 3", 24, regPoint);
    calcWH();
    state = 0;
    mOver = 0;
    pressed = false;
    normalyHidden = false;
    inactif = false;
}

btnHelperBoyRef btnHelperBoy::make() {
    auto who = std::make_shared<btnHelperBoy>();
    // The bubble needs a shared reference to its owner, which does not exist yet inside the
    // constructor.
    who->bulle = bulleBoy::make(who);
    return who;
}

// The size comes from the first picture alone and stays the same while the talking one is shown.
void btnHelperBoy::calcWH() {
    width = icon[0] ? icon[0]->width() : 0;
    height = icon[0] ? icon[0]->height() : 0;
}

void btnHelperBoy::moveTo(int32_t x, int32_t y) {
    for (auto& pic : icon)
        if (pic) pic->moveTo(x, y);
    if (loc) loc->becomes(x, y);
}

void btnHelperBoy::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    uiBitmapRef pic = icon[0];
    // Falls back to the resting picture when the talking one has no image.
    if (talking && icon[1] && icon[1]->pic) pic = icon[1];
    if (!pic || !pic->pic) return;
    if (bulle && view) bulle->keepTrack(view->Context());
    // While talking the open bubble paints this character's hit colour over
    // the whole hit buffer instead.
    if (talking) pic->draw(ev, view, nullptr, nullptr);
    else pic->draw(ev, view, finder, CLKID);
}

bool btnHelperBoy::mouseDown(const uiEventRef&) { return true; }

void btnHelperBoy::mouseDrag(const uiEventRef&, const uiEventRef&) {}

void btnHelperBoy::mouseUp(const uiEventRef&, const uiEventRef& current) {
    // Holds a reference so that the sprite outlives whatever the action sets off.
    auto keep = shared_from_this();
    action(current, keep, plat::Variant());
}

bool btnHelperBoy::keyDown(const uiEventRef& ev, const std::string& key) {
    if (talking && bulle) return bulle->keyDown(ev, key);
    return false;
}

void btnHelperBoy::nextFrame(const uiEventRef&) {}

void btnHelperBoy::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (talking) stopTalking(ev);
    else startTalking(ev, "");
}

void btnHelperBoy::startTalking(const uiEventRef& ev, const std::string& code) {
    if (!ev || !ev->stage || !bulle) return;
    uiCanvas* canvas = ev->stage;
    // Another dialog is never replaced. If this bubble is already up, the call goes on and just
    // shows the new page.
    if (canvas->theDialog && canvas->theDialog != bulle) {
        trace::put("btnHelperBoy.startTalking: another dialog is shown");
        return;
    }
    auto keep = shared_from_this();
    std::string page = code;
    if (page.empty()) {
        // The context is worked out from the event first, as the page asked for next depends on
        // it.
        globBulle::contextualizeHelp(ev);
        page = globBulle::getAppropriateHelp();
    }
    canvas->showDialog(bulle);
    bulle->show(page);
    mustRedraw(ev, 0);
    talking = true;
}

void btnHelperBoy::stopTalking(const uiEventRef& ev) {
    // Closes the dialog only if it is this bubble. The flag below is cleared even without an event
    // or stage.
    if (ev && ev->stage && ev->stage->theDialog == bulle) ev->stage->showDialog(nullptr);
    mustRedraw(ev, 0);
    talking = false;
}
