#pragma once
// What a popup menu, its items and its owner know of each other.
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "foundation/bGraphics.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "platform/core/Color.h"

class menuPopup;
using menuPopupRef = std::shared_ptr<menuPopup>;

// An item of a popup menu. Every sprite placed in a popup's item list
// implements it.
class menuPopupable {
public:
    virtual ~menuPopupable() = default;
    // The item's rectangle relative to the top-left corner of the items'
    // area; the popup only reads it.
    virtual bRectRef getBounds() = 0;
    // Draws the item at its rectangle offset by the area's origin,
    // highlighted in the colour when asked, and paints its hit area on the
    // hit-test surface (may be nil) in its own hit colour.
    virtual void deltaDraw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder,
                           const bRectRef& area, const bPointRef& margins, plat::Color highlight,
                           bool highlighted) = 0;
    // The popup that shows the item; from then on a sprite item hands its
    // mouse events on to it.
    virtual void answersTo(const menuPopupRef& popup) = 0;
    // True when the item can never be highlighted or chosen.
    virtual bool isDeactivated() = 0;
    // True when the item answers to the typed key.
    virtual bool byKeydown(const std::string& key) = 0;
};
using menuPopupableRef = std::shared_ptr<menuPopupable>;

// The object that opens a popup menu and receives its choice.
class menuPopupTriggable {
public:
    virtual ~menuPopupTriggable() = default;
    // The popup has closed; the item chosen, nil when nothing was.
    virtual void popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) = 0;
    // Opens the menu at (x, y), canvas pixels, in answer to the event's
    // press; true when the popup took the press.
    virtual bool popupShow(const uiEventRef& ev, double x, double y) = 0;
};
using menuPopupTriggableRef = std::shared_ptr<menuPopupTriggable>;
