/*
 * Adds a popup menu of values to a one-line text field. The constructor settles the width of the
 * button area, and draw derives the frame, the hit area and the arrow from that width and the
 * bounds. A menu choice enters at popupSelect, goes through forceData into the text, and is then
 * reported with tellBoss.
 */
#include "editing/uiFieldWithMenu.h"

#include "canvas/menus/menuPopupText.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

uiFieldWithMenu::uiFieldWithMenu(const ActionnABLERef& responder, const someParamsRef& request, int32_t width,
                                 int32_t height, int32_t maxLength, const menuAnchorRef& menu,
                                 const textMetricsRef& lbl)
    : uiField(responder, request, width, height, maxLength, lbl, 210) {
    plat::require(menu, "a field with menu needs its menu");
    menuBtn = btnPopMenu::make(nullptr, menu);
    // Three quarters of the height, 15 for a height of 20, holds when there is no picture; a
    // picture 12 wide makes it 16.
    btnWidth = plat::RoundInt(height * 0.75);
    if (bBitmapRef arrow = uiHooks::callGetAppBmp("popArrow")) popArrow = arrow->pic;
    if (popArrow) btnWidth = popArrow->Width() + 4;
    dontEdit = false;
}

uiFieldWithMenuRef uiFieldWithMenu::make(const ActionnABLERef& responder, const someParamsRef& request,
                                         int32_t width, int32_t height, int32_t maxLength,
                                         const menuAnchorRef& menu, const textMetricsRef& label) {
    auto f = std::make_shared<uiFieldWithMenu>(responder, request, width, height, maxLength, menu, label);
    // The link needs a shared pointer to the field, which does not exist yet while the constructor
    // runs.
    f->menuBtn->owner = f;
    return f;
}

void uiFieldWithMenu::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    plat::require(view);
    // A field built without make gets its link here, at its first draw.
    if (menuBtn->owner.expired()) menuBtn->owner = shared_from_this();
    const int32_t x = plat::toInt32(bounds->x()), y = plat::toInt32(bounds->y());
    const int32_t w = plat::toInt32(bounds->w()), h = plat::toInt32(bounds->h());
    drawBorder(ev, view, finder, x, y, w + btnWidth, h);
    drawInside(ev, view, finder, x, y, w, h);

    const int32_t bx = plat::toInt32(bounds->x() + bounds->w() + 1);
    int32_t hitX = bx, hitW = btnWidth;
    if (dontEdit) {
        hitX = x;
        // Both hit areas end at the same right edge: with x 10, w 100 and btnWidth 16, the button
        // covers 111 to 127 and the menu-only field 10 to 127, before the inset of 2 on each side.
        hitW = plat::toInt32(bounds->w() + 1 + btnWidth);
    }
    menuBtn->loc->becomes(view->sx() + bounds->x() + btnWidth / 2.0, view->sy() + y + h / 2.0);
    if (finder && menuBtn->CLKID) {
        finder->setForeColor(menuBtn->CLKID->c);
        finder->fillRect(hitX + 2, y + 2, hitW - 4, h - 4, false);
    }
    if (popArrow) {
        view->drawPicture(popArrow, bx + 1, y + h - popArrow->Height() - 2);
        return;
    }
    const double b = y + h, n = btnWidth - 6;
    // With bx 111, b 40 and btnWidth 15, n is 9 and the corners are (114, 37), (120, 37) and (120,
    // 28); the last pair repeats the first to close the shape.
    cornerLook = {0, bx + 3.0, b - 3, bx + n, b - 3, bx + n, b - 3 - n, bx + 3.0, b - 3};
    view->setForeColor(mathAndGraphics::HSB(240, 10, 35));
    view->fillPolygon(cornerLook, -1);
}

bool uiFieldWithMenu::focusGetting(const uiEventRef& ev) {
    // The owner is asked first, menu-only or not: it may act on the request
    // (bring its panel forward) even when the field then refuses.
    if (auto o = focusOwner(); o && !o->focusGetting(ev)) return false;
    if (dontEdit) return false;
    inEdition = true;
    cancelPrepare(ev, chBegin->ch);
    mustRedraw(ev, 0);
    return true;
}

int32_t uiFieldWithMenu::fldWidth() { return plat::toInt32(bounds->w() + btnWidth); }

void uiFieldWithMenu::popupSelect(const uiEventRef& ev, const menuPopupRef&, const menuPopupableRef& item) {
    auto text = std::dynamic_pointer_cast<menuPopupText>(item);
    if (!text) return;
    forceData(ev, text->myKey);
    // Told after the text is in place, so that the responder finds the new value.
    tellBoss(ev);
}

bool uiFieldWithMenu::popupShow(const uiEventRef&, double, double) { return true; }

void uiFieldWithMenu::forceData(const uiEventRef& ev, const std::string& text) {
    changeSrcData(text);
    // Has to follow changeSrcData, which resets the caret and drops the selection.
    selectOnOpening(ev);
}
