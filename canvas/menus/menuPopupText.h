#pragma once
// The text item of a popup menu: one line of text, measured when it is
// made, drawn bold in its style bag's font and size, highlighted under the
// mouse, handing its mouse events on to the popup that shows it. The owner
// of the menu recognises the chosen item by its key.
#include <memory>
#include <string>

#include "canvas/menus/btnFantom.h"
#include "canvas/menus/menuInterfaces.h"
#include "foundation/someParams.h"

class menuPopupText;
using menuPopupTextRef = std::shared_ptr<menuPopupText>;

class menuPopupText : public btnFantom, public menuPopupable {
public:
    std::weak_ptr<menuPopup> myMenu;  // the popup that shows the item; it owns the item's list
    double myY = 0;                   // the item's top within the items' area
    std::string myText;               // shown as given
    std::string myKey;
    bRectRef bounds;                  // (0, myY, text width, text height + 2)
    double myYtxt = 0;                // the baseline within the items' area
    // Shared with the anchor and its other items: "color", "colorInactif",
    // "font", "size", "bold".
    someParamsRef sty;

    // Completes the bag with its defaults and measures the text as it is
    // drawn (bold). NilObjectException for a nil bag.
    menuPopupText(const std::string& text, double y, const std::string& key, const someParamsRef& style);
    static menuPopupTextRef make(const std::string& text, double y, const std::string& key,
                                 const someParamsRef& style) {
        return std::make_shared<menuPopupText>(text, y, key, style);
    }

    void deltaDraw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder, const bRectRef& area,
                   const bPointRef& margins, plat::Color highlight, bool highlighted) override;
    void answersTo(const menuPopupRef& popup) override;
    bRectRef getBounds() override { return bounds; }
    // False even when inactif: an inactif item paints no hit area, so the
    // mouse never finds it.
    bool isDeactivated() override { return false; }
    // The key, compared without regard to case.
    bool byKeydown(const std::string& key) override;
};
