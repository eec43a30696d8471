// The popup menu's construction, layout, placement and drawing.
#include "canvas/menus/menuPopup.h"

#include "canvas/menus/menuPopupSection.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiHooks.h"
#include "foundation/bBitmap.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"

menuPopup::menuPopup(int32_t columnCount, bool) {
    active();
    columns = columnCount;
    bounds = bRect::make(0, 0, 0, 0);
    // The top starts at 999, beyond margeScroll, so that the first show of a tall panel does not
    // take it for a remembered scroll position.
    outBounds = bRect::make(0, 999, 0, 0);
    margins = bPoint::make(8, 4);
    backColor = mathAndGraphics::HSB(214, 10, 100);
    backSelectColor = mathAndGraphics::HSB(214, 50, 80);
    // The picture of the application's bitmap library, stretched across and
    // tiled down; without it, a film of the back colour.
    bBitmapRef bmp = uiHooks::callGetAppBmp(kBackgroundPicture);
    if (bmp && bmp->pic) veil = std::make_shared<bVeil>(bmp->pic, true, false);
    else veil = std::make_shared<bVeil>(backColor, 90);
}

menuPopupRef menuPopup::make(int32_t columnCount, bool flag) {
    // The shield needs a shared pointer to the popup, which does not exist while the constructor
    // runs, hence the two steps.
    auto p = std::make_shared<menuPopup>(columnCount, flag);
    p->shield = btnFantom::make(p, 1);
    return p;
}

menuPopupRef menuPopup::self() { return std::static_pointer_cast<menuPopup>(shared_from_this()); }

menuPopupableRef menuPopup::thisItem(int32_t index) {
    return std::dynamic_pointer_cast<menuPopupable>(items->getBlindly(index));
}

// A null sprite, the popup itself, the shield, a sprite outside the list or a deactivated item all
// leave candidate nil, which clears the highlight instead of keeping the old one. Callers redraw
// only when the result is true.
bool menuPopup::overItem(const uiSpriteRef& sprite) {
    menuPopupableRef candidate;
    if (sprite && sprite.get() != this && sprite != shield && items && items->has(sprite) >= 0) {
        candidate = std::dynamic_pointer_cast<menuPopupable>(sprite);
        if (candidate && candidate->isDeactivated()) candidate = nullptr;
    }
    const bool changed = candidate != currentSelected;
    currentSelected = candidate;
    return changed;
}

void menuPopup::prepare(const uiListRef& list, const uiSpriteRef& sprite, const menuPopupTriggableRef& owner) {
    plat::require(list);
    items = list;
    // Must follow the assignment of items, since overItem looks the sprite up in that list. A nil
    // sprite clears the choice left from the previous opening.
    overItem(sprite);
    waitingForMe = owner;
    recalcBounds();
    bounds->xy->becomes(margins->x, margins->y);
    firstDown = true;
}

// Takes the union of the item rectangles, then adds the margins on both sides. Two stacked items
// 80 and 60 wide, each 19 high, give an area of 80 by 38 and a panel of 96 by 46. The union is
// relative to the items' area, so bounds loses its canvas position here and the caller has to
// place it again, as prepare and show do.
void menuPopup::recalcBounds() {
    bounds->empty();
    if (!items || items->uBound() < 0) {
        bounds->becomes(0, 0, 10, 10);
    } else {
        const menuPopupRef me = self();
        for (int32_t i = 0; i <= items->uBound(); ++i) {
            menuPopupableRef item = thisItem(i);
            if (!item) continue;  // not a menu item: it takes no place
            item->answersTo(me);
            bounds->addRect(item->getBounds());
        }
        if (bounds->undefined()) bounds->becomes(0, 0, 10, 10);
    }
    outBounds->setW(bounds->w() + 2 * margins->x);
    outBounds->setH(bounds->h() + 2 * margins->y);
}

void menuPopup::show(const uiEventRef& ev, const bPointRef& point) {
    plat::require(ev);
    plat::require(point);
    uiCanvas* canvas = plat::require(ev->stage, "the event has no canvas");
    const int32_t W = canvas->Width(), H = canvas->Height(), M = margeScroll;
    const int32_t panelW = plat::toInt32(outBounds->w()), panelH = plat::toInt32(outBounds->h());
    int32_t x = plat::toInt32(point->x), y = plat::toInt32(point->y);
    // With a canvas 400 wide and a panel 96 wide, a point at x 350 would end at 446, past 384, so
    // x becomes 288. A panel wider than the canvas keeps the point's x.
    if (outBounds->w() <= W) {
        if (x < M) x = M;
        else if (x + panelW > W - M) x = W - M - panelW;
    }
    if (outBounds->h() > H) {
        // A tall panel reopens where it was last scrolled to.
        if (outBounds->y() < M) y = plat::toInt32(outBounds->y());
        else if (y > M) y = M;
    } else {
        if (y < M) y = M;
        else if (y + panelH > H - M) y = H - M - panelH;
    }
    outBounds->xy->becomes(x, y);
    // The area moves together with the panel, always one margin inside it; moveBy relies on that
    // offset when it scrolls.
    bounds->xy->becomes(margins->x + x, margins->y + y);
    firstDown = true;
    mustRedraw(ev, 0);
}

// On the hit-test surface later paint wins: the shield fills everything, the popup's own colour
// covers the items' area, the items paint themselves over that, and the edge bands come last.
// Changing this order changes which sprite the mouse finds.
void menuPopup::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    plat::require(view);
    const plat::GraphicsRef fg = finder ? finder->graphics() : nullptr;
    if (fg && shield) {
        fg->setForeColor(shield->CLKID->c);
        fg->FillRect(0, 0, fg->Width(), fg->Height());
        fg->setForeColor(CLKID->c);
        fg->FillRect(plat::toInt32(bounds->x()), plat::toInt32(bounds->y()), plat::toInt32(bounds->w()),
                     plat::toInt32(bounds->h()));
    }
    veil->draw(view, outBounds);
    view->setForeColor(mathAndGraphics::HSB(backSelectColor, 0, 0, -15));
    view->setPen(1);
    view->drawRect(outBounds);
    if (items) {
        for (int32_t i = 0; i <= items->uBound(); ++i) {
            uiSpriteRef sp = items->get(i);
            // Tested before menuPopupable because a section is one as well, and its own deltaDraw
            // draws nothing. The line lies at the top of the section's band, one pixel in from the
            // panel's sides.
            if (auto section = std::dynamic_pointer_cast<menuPopupSection>(sp)) {
                view->setForeColor(backSelectColor);
                view->setPen(1);
                view->drawRect(outBounds->x() + 1, bounds->y() + section->y, outBounds->w() - 2, 1);
            } else if (auto item = std::dynamic_pointer_cast<menuPopupable>(sp)) {
                item->deltaDraw(ev, view, finder, bounds, margins, backSelectColor, item == currentSelected);
            }
        }
    }
    if (fg) {
        // The edge bands belong to the popup where the panel reaches into
        // them, so that the mouse resting there scrolls it.
        const int32_t H = ev && ev->stage ? ev->stage->Height() : fg->Height(), M = margeScroll;
        const int32_t x = plat::toInt32(outBounds->x()), w = plat::toInt32(outBounds->w());
        fg->setForeColor(CLKID->c);
        if (outBounds->y() < M) fg->FillRect(x, 0, w, M);
        // On a canvas 600 high, a panel from -40 to 660 passes both 16 and 584, so both bands are
        // painted, over any items lying there.
        if (H - M < outBounds->y() + outBounds->h()) fg->FillRect(x, H - M, w, M);
    }
}

bool menuPopup::keyDown(const uiEventRef&, const std::string&) { return true; }
