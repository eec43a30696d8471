#pragma once
// The popup menu of the canvas toolkit: shown in a canvas's popup slot,
// above every other root, while the user chooses one of its items. It shows
// its items (stacked in one column by their creator) in a framed, veiled
// panel sized to them, keeps the panel on the canvas, highlights the item
// under the mouse, scrolls a panel taller than the canvas near the top and
// bottom edges, and closes by telling its owner which item was chosen, or
// that none was. While open it covers the whole canvas for hit-testing
// (its shield), so that a click outside only closes it, and it takes every key.
//
// Everything is in canvas pixels; the popup is drawn without a transform.
// The usual opening (an anchor does it): prepare, show, the canvas's
// showPopup, then the opening press to mouseDown.
#include <array>
#include <cstdint>
#include <memory>

#include "canvas/menus/btnFantom.h"
#include "canvas/menus/menuInterfaces.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "foundation/bVeil.h"

class menuPopup : public uiSprite {
public:
    static constexpr double kStillHoldMicroseconds = 3'000'000;
    static constexpr double kDragThreshold = 6;
    static constexpr const char* kBackgroundPicture = "fond toolbox";

    bVeilRef veil;            // the panel's background
    bRectRef bounds;          // the items' area: union of the items, inside the margins
    int32_t columns = 0;      // given to the constructor; the layout is one column
    btnFantomRef shield;      // stands for everything outside the panel
    bPointRef margins;        // (8, 4): panel edge to items' area
    double itemW = 0, itemH = 0;
    menuPopupableRef currentSelected;  // highlighted; reported at the close
    // The owner told of the choice; set only while the popup is open. Held
    // weakly: the owner (an anchor) owns the popup.
    std::weak_ptr<menuPopupTriggable> waitingForMe;
    plat::Color backSelectColor;  // highlight, separators; darkened, the frame
    uiListRef items;              // the owner's list itself
    plat::Color backColor;        // the colour veil's colour
    bRectRef outBounds;           // the panel
    double delai = 0;             // a still opening press released after it closes with nothing
    bool hasDragEnough = false;   // the press went more than 6 pixels from its start
    double ex = 0, ey = 0;        // largest distances from the opening press so far
    bool firstDown = false;       // the next press is the opening press
    double cx = 0, cy = 0;        // where the opening press began
    bool canClickAgain = false;   // the opening press may still end as a click
    std::array<int32_t, 13> scrollSteps{0, 6, 12, 36, 36, 36, 36, 48, 48, 48, 72, 72, 144};
    int32_t margeScroll = 16;     // edge bands, and the least gap to a canvas edge
    bool canScrollUp = false, canScrollDown = false;

    // The flag has no effect. Use make(): the shield needs the popup's pointer.
    menuPopup(int32_t columns, bool flag);
    static menuPopupRef make(int32_t columns = 0, bool flag = false);

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseEnter(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;
    void mouseLeave(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    // Every key is swallowed.
    bool keyDown(const uiEventRef& ev, const std::string& key) override;

    // Places the panel's top-left corner at the point on the event's canvas,
    // kept 16 pixels inside its edges as far as the panel fits; arms the
    // opening press. NilObjectException for a nil event, point or canvas.
    virtual void show(const uiEventRef& ev, const bPointRef& point);
    // Reports currentSelected to the waiting owner and forgets the owner.
    virtual void hide(const uiEventRef& ev);
    // bounds and the size of outBounds from the items.
    virtual void recalcBounds();
    // The sprite becomes the current item when it is a selectable item of
    // this popup, else the current item is cleared; true when it changed.
    virtual bool overItem(const uiSpriteRef& sprite);
    // The item at the index (0 .. uBound of items).
    virtual menuPopupableRef thisItem(int32_t index);
    // Takes the list (NilObjectException for nil), highlights the sprite
    // (may be nil) when it is one of its items, remembers the owner, lays the
    // items out and arms the opening press.
    virtual void prepare(const uiListRef& list, const uiSpriteRef& sprite, const menuPopupTriggableRef& owner);
    // True once the mouse has gone more than 6 pixels, on either axis, from
    // the opening press point.
    virtual bool dragFarEnough(const uiEventRef& ev);
    // Moves the panel; vertical moves of a panel taller than the canvas stop
    // at the edge bands, and a panel that fits does not move vertically.
    virtual void moveBy(const uiEventRef& ev, int32_t distance, bool vertical);
    // One scroll step when the mouse is in the top or bottom edge band.
    virtual void checkScrollNeeded(const uiEventRef& ev);

private:
    menuPopupRef self();
};

namespace popSystem {
// Closes the popup shown on the event's canvas, if it is a menuPopup, with
// nothing chosen, and redraws the canvas at once. Nothing for a nil event or
// an event without a canvas.
void hidePop(const uiEventRef& ev);
}  // namespace popSystem
