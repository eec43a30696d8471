/*
 * Turns a press on a field's button into opening its menu, finishing the button's own click first.
 */
#include "editing/btnPopMenu.h"

#include "canvas/uiEvent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

btnPopMenu::btnPopMenu(const uiSpriteRef& o, const menuAnchorRef& m) : owner(o), menu(plat::require(m)) {
    active();
    loc = bPoint::make(0, 0);
}

bool btnPopMenu::mouseDown(const uiEventRef& ev) {
    if (!uiButton::mouseDown(ev)) return false;
    uiButton::mouseUp(ev, ev);
    // Set at each press, so the menu answers to this field; if the field is gone, the earlier
    // myResp stays.
    if (auto field = std::dynamic_pointer_cast<menuPopupTriggable>(owner.lock())) menu->myResp = field;
    return menu->popupShow(ev, plat::toInt32(loc->x) - 4, plat::toInt32(loc->y) + 10);
}

void btnPopMenu::action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) {}
