#pragma once
// The owner-side handle of one popup menu: it owns the item list and the
// popup, stacks text items one below the other with a shared style, opens
// the popup at a point in answer to a press and, when the popup closes,
// takes it off the canvas and hands the choice on to its own owner. It
// draws nothing and takes no hit colour.
//
// The owner's order: make once; addStart, then one addSimple per item;
// popupShow for each press that opens the menu; popupSelect arrives at the
// close, with the chosen text item (read its myKey) or nil.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/menus/menuInterfaces.h"
#include "canvas/menus/menuPopup.h"
#include "canvas/menus/menuPopupText.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "foundation/someParams.h"

class menuAnchor;
using menuAnchorRef = std::shared_ptr<menuAnchor>;

class menuAnchor : public uiSprite, public menuPopupTriggable {
public:
    uiListRef items;  // the menu's items in display order; an owner may add its own
    menuPopupRef menu;
    // The owner told of each choice; may be nil. Held weakly: the owner
    // usually owns the anchor.
    std::weak_ptr<menuPopupTriggable> myResp;
    someParamsRef sty;    // the style of the text items; nil until addStart
    double renduY = 0;    // where the next text item goes in the items' area
    bPointRef loc;        // where the menu was last opened
    menuPopupTextRef last;

    // The owner may be nil.
    explicit menuAnchor(const menuPopupTriggableRef& owner = nullptr);
    static menuAnchorRef make(const menuPopupTriggableRef& owner = nullptr) {
        return std::make_shared<menuAnchor>(owner);
    }

    // Closes any popup of the event's canvas, opens this menu at (x, y) and
    // gives it the press being handled, which it takes (true). The event
    // must have a canvas (NilObjectException).
    bool popupShow(const uiEventRef& ev, double x, double y) override;
    // Takes the popup off the canvas and tells the owner.
    void popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) override;

    // A new list of text items in the style bag (nil: "Verdana" 12), which
    // the items share and complete; a given bag is changed in place. With
    // colours, the anchor's text colours go into the bag.
    virtual void addStart(const someParamsRef& style, bool colours);
    // A text item below the previous ones, keyed by the number's decimal text
    // or by the key. NilObjectException before addStart.
    virtual menuPopupTextRef addSimple(const std::string& label, int32_t number);
    virtual menuPopupTextRef addSimple(const std::string& label, const std::string& key);
    // The same, keeping the new item in last.
    virtual void addSimpleAsLast(const std::string& label, int32_t number);
    virtual void addSimpleAsLast(const std::string& label, const std::string& key);
    // The last element of items as a text item; nil when the list is empty
    // or its last element is not a text item.
    virtual menuPopupTextRef getLast();
};
