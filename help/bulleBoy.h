#pragma once
// The speech bubble of the help character: one help page of the catalogue,
// drawn above and to the left of the character with the page's code at its
// top and a back and an index button at its bottom. While the character
// talks it is the canvas's dialog sprite: it takes every key and the presses
// on its box, and paints the rest of the hit-test buffer in the character's
// hit colour, so any other press closes it. Its page, back stack and last
// height survive closing and reopening.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiButton.h"
#include "canvas/uiSprite.h"
#include "foundation/bBitmap.h"
#include "foundation/bGContext.h"
#include "foundation/bPoint.h"
#include "help/hyperPresenter.h"
#include "help/hyperString.h"

class btnHelperBoy;
class bulleBoy;
using bulleBoyRef = std::shared_ptr<bulleBoy>;

class bulleBoy : public uiSprite {
public:
    // Where one link of the page was drawn at this bubble's last drawing.
    struct drawnRect {
        bool defined = false;
        double x = 0, y = 0, w = 0, h = 0;
        // Edges count as inside.
        bool contains(int32_t px, int32_t py) const {
            return defined && px >= x && py >= y && px - x <= w && py - y <= h;
        }
    };
    struct drawnLink {
        hyperStringRef run;
        drawnRect zone, zone2;
    };
    // The box of the last drawing, in canvas pixels.
    struct boxGeometry {
        int32_t left = 0, top = 0, height = 0;
        int32_t middleRows = 0;   // rows the stretched row 50 fills
        int32_t bottomTop = 0;    // the top of the bottom slice
        int32_t buttonsX = 0, buttonsY = 0;
    };

    bBitmapRef fondBulle;
    // The character that owns the bubble; weak: it owns the bubble.
    std::weak_ptr<btnHelperBoy> speaker;
    std::string helpPage;               // the code in the label; "" before any page
    bPointRef locLast = bPoint::make(); // the character's drawing offset
    hyperPresenterRef helpPresenter;    // the current page; nil before any
    bool wasWaitCursor = false;
    int32_t lastHeight = 200;
    hyperStringRef lastLink;            // the link under the last press, or nil
    bBitmapRef btnBulle;
    std::array<uiButtonRef, 2> btnIndex{};  // 0 back, 1 index
    std::vector<hyperPresenterRef> backStack;
    // The links as this bubble drew them last, in page order.
    std::vector<drawnLink> drawnLinks;
    boxGeometry lastBox;

    explicit bulleBoy(const std::shared_ptr<btnHelperBoy>& speaker);
    static bulleBoyRef make(const std::shared_ptr<btnHelperBoy>& speaker);

    // Makes the page of the code current, pushing the page it replaces; an
    // empty code or one outside the page directory changes nothing.
    virtual void show(const std::string& code);
    // Wait cursor, show, redraw.
    virtual void goToPage(const uiEventRef& ev, const std::string& code);
    // The current page's parent; "I00" when no page is shown yet.
    virtual void goToIndex(const uiEventRef& ev);
    // Back to the last page of the back stack; a beep when it is empty.
    virtual void goBack(const uiEventRef& ev);
    virtual void goToTop(const uiEventRef& ev);
    // The link under the event's mouse at this bubble's last drawing, or nil.
    virtual hyperStringRef loc2link(const uiEventRef& ev) const;
    // The pixel offset of the context the character was last drawn in.
    virtual void keepTrack(const bGContextRef& context);
    virtual void dumpBack() {}
    // Writes every help page as an HTML fragment into a folder the user
    // chooses.
    virtual void exportAllAsHTML();

    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseMove(const uiEventRef& ev) override;
    void mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // The box for a page text of that height above a character whose rest
    // picture's top-left corner is (x0, y0) in canvas pixels.
    boxGeometry placeBox(int32_t x0, int32_t y0, int32_t textHeight) const;

private:
    void showWaitCursor(const uiEventRef& ev);
    void follow(const uiEventRef& ev, const hyperStringRef& link);
    void forgetLinkPlaces();
    void keepLinkPlaces();
};
