/*
 * Builds, measures and paints two tool buttons that carry text. Each constructor sets up the skin,
 * icons and text measures first, then computes its offsets from them once. Drawing and moving only
 * apply those stored offsets to the current location, so a later change of icon, skin or caption
 * needs the layout method run again.
 */
#include "buttons/btnJumbo.h"

#include <algorithm>

#include "buttons/btnCaption.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

namespace {
int32_t half(int32_t v) { return plat::toInt32(v / 2.0); }
}  // namespace

btnJumbo::btnJumbo(const ActionnABLERef& responder, const std::string& caption, const std::string& iconName) {
    buildTool(responder, "jumbo+", iconName, false, false, nullptr);
    kind = caption;
    canBeToggled = false;
    normalyHidden = false;
    tMet = btnCaption::make(caption, 9);
    layoutCaption();
    tCol = {btnCaption::activeColour(), btnCaption::inactiveColour()};
}

// Centres icon and caption as one block on the location. With an icon 32 high and a caption 12
// high with ascent 9, icoY is 22 - 16 = 6 and deltaTY is 16 + 9 - 1 = 24, so the baseline falls 18
// below the location. A missing icon counts as height 0.
void btnJumbo::layoutCaption() {
    const int32_t h = (icon[0] && icon[0]->pic) ? icon[0]->height() : 0;
    icoY = plat::toInt32((h + tMet->height) / 2.0 - half(h));
    deltaTX = half(tMet->width);
    deltaTY = half(h) + tMet->ascent - 1;
}

// The icons are placed after the base move, so their raised position is the one that stands.
void btnJumbo::moveTo(int32_t x, int32_t y) {
    btnSprite::moveTo(x, y);
    for (auto& ic : icon)
        if (ic) ic->moveTo(x, y - icoY);
}

void btnJumbo::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    btnTool::draw(ev, view, finder);
    if (!view || !icon[0]) return;
    tMet->applyTo(view);
    view->setForeColor(tCol[inactif ? 1 : 0]);
    // Placed from the icon's own location, not the button's, so the caption follows wherever the
    // icon is.
    view->drawString(tMet->tData, icon[0]->loc()->xi() - deltaTX, icon[0]->loc()->yi() + deltaTY, -999);
}

btnRadioCheck::btnRadioCheck(const ActionnABLERef& responder, const std::string& label, const std::string& skin,
                             const std::string& pictures, bool radio) {
    build(responder, skin, false, nullptr, 2);
    kind = label;
    canBeToggled = true;
    normalyHidden = false;
    tMet = btnCaption::make(label);
    icon[0] = uiBitmap::make(pictures + " 0", nullptr, 0);
    icon[1] = uiBitmap::make(pictures + " 1", nullptr, 0);
    // Reads btn[0][0] and tMet, so it must come after build and the caption.
    calcWH2();
    tempLoc = bPoint::make(0, 0);
    tCol = {btnCaption::activeColour(), btnCaption::inactiveColour()};
    isRadio = radio;
    fastResponse = false;
    toolRepresented = 0;
}

// With a 14 by 14 skin and a label 40 wide, 12 high, ascent 9: width 57, height 14, deltaTX 10,
// deltaTY 3, topX and topY 7.
void btnRadioCheck::calcWH2() {
    const uiBitmapRef& skin = btn[0][0];
    const int32_t d = (skin && skin->pic) ? skin->width() : 0;
    const int32_t f = (skin && skin->pic) ? skin->height() : 0;
    height = std::max(f, tMet->height);
    width = d + tMet->width + 3;
    deltaTX = plat::toInt32(d / 2.0 + 3);
    deltaTY = plat::toInt32(tMet->ascent - tMet->height / 2.0);
    topX = half(d);
    topY = half(f);
}

void btnRadioCheck::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    const plat::Color colour = tCol[inactif ? 1 : 0];
    // The highlighted skin needs both the press and the pointer over the button; dragging off
    // shows the plain one again.
    const uiBitmapRef& skin = pressed ? btn[0][mOver == 1 ? 1 : 0] : btn[0][0];
    if (skin) skin->draw(ev, view, nullptr, nullptr);
    const uiBitmapRef& mark = icon[state == 1 ? 1 : 0];
    if (mark) mark->draw(ev, view, nullptr, nullptr);
    const int32_t x = loc->xi(), y = loc->yi();
    if (view) {
        tMet->applyTo(view);
        view->setForeColor(colour);
        view->drawString(tMet->tData, x + deltaTX, y + deltaTY, -999);
    }
    if (finder && CLKID && !inactif && !(isRadio && state == 1)) {
        finder->setForeColor(CLKID->c);
        // Two pixels of margin on every side: a 57 by 14 button gets a 61 by 18 hit area.
        finder->fillRect(x - topX - 2, y - topY - 2, width + 4, height + 4);
    }
}
