/*
 * Implements the placeholder view and its boxes. Making a view builds its lists, fills them with
 * four boxes and then links each box back to the view. Drawing paints the number first and leaves
 * the rest to the base view, while each box paints itself twice: visibly, and as a flat hit colour
 * in the finder.
 */
#include "docframe/drelDummy.h"

#include "docframe/theTools.h"
#include "foundation/bGraphics.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/base/Strings.h"
#include "store/pGContext.h"

// ---- The box

drelDummy::drelDummy() {
    bounds = bRect::make(0, 0, 70, 50);
    // The registration point is the middle of the 70 by 50 box, so setting the bounds to loc
    // centres them: at (200, 180) they span 165 to 235 across and 155 to 205 down.
    bounds->setRegPt(bPoint::make(35, 25));
    loc = bPoint::make(0, 0);
    // Never linked, yet a document object: its presses go to the tool.
    toolSheep = true;
}

drelDummy::drelDummy(const kivViewRef&, int32_t x, int32_t y) : drelDummy() {
    active();
    moveTo(x, y);
}

void drelDummy::setPID(const ddIDRef&) { privID = nullptr; }

pClassIDRef drelDummy::myKind() {
    kind = nullptr;
    return nullptr;
}

void drelDummy::recalcBounds() { bounds->setLoc(loc); }

kivObjectRef drelDummy::clone() {
    // Only the default constructor runs here; becomes then brings over the state. The box must
    // already be held by a shared_ptr for shared_from_this to work.
    auto c = std::make_shared<drelDummy>();
    c->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
    return c;
}

void drelDummy::becomes(const kivObjectRef& other) {
    kivObject::becomes(other);
    category = other->category;
    // Moves by coordinates, rather than taking over the other box's location object.
    if (other->loc) moveTo(other->loc->x, other->loc->y);
    active();
    dontSelect = other->dontSelect;
    dontDrag = other->dontDrag;
    // Selection, hover and drag states belong to the original, so the copy starts with none of
    // them.
    isSelected = false;
    flewedOver = false;
    flyAround = false;
}

void drelDummy::draw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (!view) return;
    view->setForeColor(plat::Color(240, 240, 238));
    view->fillRect(bounds);
    if (selected()) {
        view->setPen(2);
        view->setForeColor(plat::Color(102, 34, 0));
    } else {
        view->setPen(1);
        view->setForeColor(plat::Color(68, 68, 68));
    }
    view->drawRect(bounds);
    // While the box flies around it leaves no hit colour, so the finder shows what lies beneath
    // it.
    if (finder && !flyAround && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds);
    }
    if (flyAround) {
        view->setPen(2);
        view->setForeColor(plat::Color(255, 0, 0));
        view->drawRect(loc->x - 2, loc->y - 2, 5, 5);
    }
    // Puts the pen back to 1 for whatever is drawn next on the same graphics.
    view->setPen(1);
}

// ---- The view

drelDummyViewRef drelDummyView::make() {
    auto v = std::make_shared<drelDummyView>();
    // Done after make_shared, because shared_from_this cannot be used inside the constructor.
    v->constructUnbound();
    return v;
}

void drelDummyView::constructUnbound() {
    content = kivList::make();
    selection = kivList::make();
    dragObjects = kivList::make();
    dropRecipients = kivList::make();
    bounds = bRect::make(-100, -100, 200, 200);
    dragOutRect = bRect::make(0, 0, 0, 0);
    setSpriteVisible(content);
    autoCentered = true;
    ctx = pGContext::make();
    loadContent();
    // The box constructor ignores the view it is given, so the link is set here, once the content
    // is loaded.
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (kivObjectRef o = content->getObj(i)) o->myView = self;
}

void drelDummyView::setPID(int32_t n) {
    // Showing 3 makes the view report -10003.
    myN = -n - 10000;
    myNum = plat::Str(int64_t(n));
}

void drelDummyView::loadContent() {
    kivViewRef self = std::static_pointer_cast<kivView>(shared_from_this());
    for (int k = 0; k < 4; ++k) {
        const int32_t a = mathAndGraphics::aRandom(600), b = mathAndGraphics::aRandom(600);
        content->addBlindly(drelDummy::make(self, 300 - a, 300 - b));
    }
}

void drelDummyView::viewEntering(const uiEventRef&) { theTools::setTool(theTools::theSelecting); }

void drelDummyView::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    if (view && view->graphics()) {
        const plat::GraphicsRef& g = view->graphics();
        g->setTextFont("IMPACT");
        g->setTextSize(122);
        g->setBold(false);
        g->setForeColor(plat::Color(119, 17, 34));
        // Drawn before the base view's drawing, so that the number lies behind the boxes.
        g->DrawString(myNum, view->width() / 2, view->height() / 2);
    }
    kivView::draw(ev, view, finder);
}
