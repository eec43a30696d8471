/*
 * Builds and draws a button from a table of up to four pictures, indexed by state and then by
 * look. Construction fills the table and takes the button's size from it. Each draw picks one
 * entry from state, pressed, mOver and normalyHidden, and hands it the hit colour CLKID for the
 * finder.
 */
#include "buttons/btnSprite.h"

btnSprite::btnSprite(const ActionnABLERef& responder, const std::string& k, bool toggling, const bPointRef& location,
                     int32_t inset) {
    build(responder, k, toggling, location, inset);
}

void btnSprite::build(const ActionnABLERef& responder, const std::string& k, bool toggling,
                      const bPointRef& location, int32_t inset) {
    active();
    canBeToggled = toggling;
    resp = responder;
    kind = k;
    btn = {};
    btn[0][0] = uiBitmap::make("btn " + kind + " 0", location, inset);
    btn[0][1] = uiBitmap::make("hi " + kind + " 0", location, inset);
    if (canBeToggled) {
        btn[1][0] = uiBitmap::make("btn " + kind + " 1", location, inset);
        btn[1][1] = uiBitmap::make("hi " + kind + " 1", location, inset);
    }
    // The skins got location, but loc itself starts at (0, 0) until moveTo sets both alike.
    loc = bPoint::make(0, 0);
    calcWH();
    state = 0;
    mOver = 0;
    pressed = false;
    inactif = false;
    normalyHidden = false;
}

bool btnSprite::calcWHthis(const uiBitmapRef& skin) {
    if (!skin || !skin->pic) return false;
    width = skin->width();
    height = skin->height();
    return true;
}

void btnSprite::calcWH() {
    // The chain stops at the first skin with a picture, so the normal skin of state 0 sets the
    // size whenever it has one.
    if (calcWHthis(btn[0][0]) || calcWHthis(btn[0][1]) || calcWHthis(btn[1][0]) || calcWHthis(btn[1][1])) return;
    width = 2;
    height = 2;
}

void btnSprite::moveTo(int32_t x, int32_t y) {
    if (!loc) loc = bPoint::make();
    loc->becomes(double(x), double(y));
    for (auto& row : btn)
        for (auto& skin : row)
            if (skin) skin->moveTo(x, y);
}

uiBitmapRef btnSprite::chooseSkin(int32_t st, bool& visible) const {
    const size_t s = st == 1 ? 1 : 0;
    visible = true;
    // Pressed is tested before normalyHidden, so a hidden button shows throughout a press; with
    // mOver 0 it falls back to look 0.
    if (pressed) return btn[s][mOver == 1 ? 1 : 0];
    if (!normalyHidden) return btn[s][0];
    if (mOver == 1 || st == 1) return btn[s][0];
    visible = false;  // a hidden button at rest: its hit area only
    return btn[0][0];
}

void btnSprite::drawSkin(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, int32_t st) {
    bool visible = true;
    uiBitmapRef skin = chooseSkin(st, visible);
    if (!skin) return;
    skin->draw(ev, visible ? view : nullptr, finder, CLKID);
}

void btnSprite::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    drawSkin(ev, view, finder, state);
}
