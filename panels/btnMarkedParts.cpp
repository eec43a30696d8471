/*
 * Shared base work for buttons with marks on parts of one picture: the constructor loads the
 * normal picture, its greyed twin and the mark, moveTo keeps loc and both pictures together, and
 * drawPicture returns the view's offset for placing the marks.
 */
#include "panels/btnMarkedParts.h"

btnMarkedParts::btnMarkedParts(const std::string& iconName, const std::string& tip,
                               const rollOverDisplayRef& display) {
    active();
    loc = bPoint::make(0, 0);
    icon[0] = uiBitmap::make(iconName, nullptr, 0);
    icon[1] = uiBitmap::make(iconName + " ina", nullptr, 0);
    mark = uiBitmap::make("cur ZOOMSCALE", nullptr, 0);
    tempLoc = bPoint::make(0, 0);
    calcWH();
    inactif = false;
    pressed = false;
    mOver = 0;
    state = 0;
    normalyHidden = true;
    rollOverText = tip;
    rollover = display;
}

void btnMarkedParts::calcWH() {
    width = icon[0]->width();
    height = icon[0]->height();
}

void btnMarkedParts::moveTo(int32_t x, int32_t y) {
    loc->becomes(double(x), double(y));
    icon[0]->moveTo(x, y);
    icon[1]->moveTo(x, y);
}

const uiBitmapRef& btnMarkedParts::drawPicture(const uiEventRef& ev, const bGraphicsRef& view,
                                               const bGraphicsRef& finder, bool greyed, bool pressable,
                                               int32_t& sx, int32_t& sy) {
    const uiBitmapRef& shown = greyed ? icon[1] : icon[0];
    // Greyed and pressable are independent: a greyed picture can still keep its press area.
    shown->draw(ev, view, pressable ? finder : nullptr, pressable ? CLKID : nullptr);
    // Without a view context the offset is zero, so the caller's sums still hold.
    sx = 0;
    sy = 0;
    if (view && view->Context()) {
        sx = view->Context()->sx;
        sy = view->Context()->sy;
    }
    rollOverX = sx + shown->loc()->xi();
    return shown;
}
