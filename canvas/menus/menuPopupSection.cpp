/*
 * Reports a separator's place to the popup's layout and leaves the other calls empty.
 */
#include "canvas/menus/menuPopupSection.h"

menuPopupSection::menuPopupSection() : bounds(bRect::make(0, 0, 0, 0)) {}

bRectRef menuPopupSection::getBounds() {
    // Refreshed at each call because the owner may set y after construction; the width stays 0.
    bounds->setY(y);
    bounds->setH(kHeight);
    return bounds;
}

void menuPopupSection::deltaDraw(const uiEventRef&, const bGraphicsRef&, const bGraphicsRef&, const bRectRef&,
                                 const bPointRef&, plat::Color, bool) {}

void menuPopupSection::answersTo(const menuPopupRef&) {}
