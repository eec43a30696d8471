#pragma once
// A one-line field with a button area at the right end of its frame. A
// press there opens a popup menu of ready-made values; choosing a text item
// puts the item's key into the field and tells the responder as Return
// would. A menu-only field (dontEdit) refuses the keyboard focus, and a
// press anywhere in it opens the menu.
//
// The button area shows the application picture "popArrow", or a small dark
// triangle when the bitmap library has none.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/menus/menuAnchor.h"
#include "editing/btnPopMenu.h"
#include "editing/uiField.h"
#include "platform/gfx/GraphicsFwd.h"

class uiFieldWithMenu;
using uiFieldWithMenuRef = std::shared_ptr<uiFieldWithMenu>;

class uiFieldWithMenu : public uiField, public menuPopupTriggable {
public:
    btnPopMenuRef menuBtn;            // opens the menu; owned by the field
    bPolygon cornerLook = bPolygon(9, 0.0);  // the fallback triangle, x, y pairs from entry 1
    int32_t btnWidth = 0;             // pixels of the button area right of the text
    plat::PictureRef popArrow;        // the arrow picture; nil when the library has none
    bool dontEdit = false;            // menu-only; set by the owner

    // A field of hue 210 with the button; the owner builds and fills the
    // menu (required: NilObjectException), whose item keys are the values
    // offered. Make it with make, which ties the button to the field.
    uiFieldWithMenu(const ActionnABLERef& responder, const someParamsRef& request, int32_t width, int32_t height,
                    int32_t maxLength, const menuAnchorRef& menu, const textMetricsRef& label);
    static uiFieldWithMenuRef make(const ActionnABLERef& responder, const someParamsRef& request, int32_t width,
                                   int32_t height, int32_t maxLength, const menuAnchorRef& menu,
                                   const textMetricsRef& label);
    ~uiFieldWithMenu() override = default;

    // One frame around the text and the button area, the text, the button's
    // hit area (the whole field when menu-only), its anchor point and the arrow.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // Refused when menu-only or when the owner refuses; the text is not selected.
    bool focusGetting(const uiEventRef& ev) override;
    // The frame width and the button area.
    int32_t fldWidth() override;

    // A text item puts its key into the field and tells the responder; any
    // other item changes nothing.
    void popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) override;
    // True; nothing else.
    bool popupShow(const uiEventRef& ev, double x, double y) override;
    // The text, as a menu choice puts it: whole, selected, the field focused
    // when it is editable.
    virtual void forceData(const uiEventRef& ev, const std::string& text);
};
