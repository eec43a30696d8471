#pragma once
// The button of a field with menu. It is never drawn by itself: the field
// paints its hit colour over the button area and sets its anchor point at
// each drawing. A press opens the menu at that point, with the field as the
// menu's owner; the button's own click reports nothing.
#include <memory>

#include "canvas/menus/menuAnchor.h"
#include "canvas/uiButton.h"

class btnPopMenu;
using btnPopMenuRef = std::shared_ptr<btnPopMenu>;

class btnPopMenu : public uiButton {
public:
    // The field that holds the button. Weak: the field owns the button.
    std::weak_ptr<uiSprite> owner;
    menuAnchorRef menu;  // the menu it opens; required

    // loc is the anchor point, canvas pixels; (0, 0) until the field draws.
    btnPopMenu(const uiSpriteRef& owner, const menuAnchorRef& menu);
    static btnPopMenuRef make(const uiSpriteRef& owner, const menuAnchorRef& menu) {
        return std::make_shared<btnPopMenu>(owner, menu);
    }

    // An inactive button refuses (false). Otherwise the button is released
    // at once and the menu opens 4 pixels left of and 10 below the anchor
    // point, taking the press; the answer is the menu's.
    bool mouseDown(const uiEventRef& ev) override;
    // Nothing: only a choice in the menu is reported, by the field.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
};
