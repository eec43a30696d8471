/*
 * Gathers text items into a list, lends that list to a popup, and passes the popup's result back
 * to an owner. The adding calls share a style bag and a running height, so addStart has to precede
 * them. popupShow hands over the list together with this object as the party to notify, and the
 * popup answers through popupSelect when it closes.
 */
#include "canvas/menus/menuAnchor.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

menuAnchor::menuAnchor(const menuPopupTriggableRef& owner)
    : items(uiList::make()), menu(menuPopup::make(0, false)), myResp(owner), loc(bPoint::make(100, 100)) {}

bool menuAnchor::popupShow(const uiEventRef& ev, double x, double y) {
    plat::require(ev);
    uiCanvas* canvas = plat::require(ev->stage, "the event has no canvas");
    // This comes before prepare because closing a popup makes it forget its owner. If this same
    // menu were open, closing it after prepare would drop the owner just registered.
    popSystem::hidePop(ev);
    loc->becomes(x, y);
    menu->prepare(items, nullptr, std::dynamic_pointer_cast<menuPopupTriggable>(shared_from_this()));
    menu->show(ev, loc);
    canvas->showPopup(menu);
    mustRedraw(ev, 0);
    // The drags and the release of this press go to the popup.
    ev->target = menu;
    ev->sp = menu;
    // prepare and show have armed the opening press, so this call only records its start point and
    // time, and returns true.
    return menu->mouseDown(ev);
}

void menuAnchor::popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) {
    plat::require(ev);
    // The popup leaves the canvas before the owner hears of the choice, so a popup that the owner
    // opens in its callback is not removed here.
    if (ev->stage) ev->stage->showPopup(nullptr);
    if (menuPopupTriggableRef owner = myResp.lock()) owner->popupSelect(ev, popup, item);
    if (ev->stage) mustRedraw(ev, 2);
}

void menuAnchor::addStart(const someParamsRef& style, bool colours) {
    sty = style ? style : someParams::make("font", "Verdana", "size", 12);
    if (colours) {
        sty->setValue("color", mathAndGraphics::HSB(214, 75, 55));
        sty->setValue("colorInactif", mathAndGraphics::HSB(214, 35, 65));
    }
    renduY = 0;
    items->removeAll();
}

menuPopupTextRef menuAnchor::addSimple(const std::string& label, int32_t number) {
    return addSimple(label, plat::Str(number));
}

menuPopupTextRef menuAnchor::addSimple(const std::string& label, const std::string& key) {
    plat::require(sty, "addStart must come first");
    menuPopupTextRef item = menuPopupText::make(label, renduY, key, sty);
    items->add(item);
    // The next top is the sum of the heights so far: three items 17 high start at 0, 17 and 34.
    renduY += item->bounds->h();
    return item;
}

void menuAnchor::addSimpleAsLast(const std::string& label, int32_t number) { last = addSimple(label, number); }

void menuAnchor::addSimpleAsLast(const std::string& label, const std::string& key) { last = addSimple(label, key); }

menuPopupTextRef menuAnchor::getLast() {
    // Reads the list, not the field last, so an item added by plain addSimple or directly by the
    // owner is found too.
    if (items->uBound() < 0) return nullptr;
    return std::dynamic_pointer_cast<menuPopupText>(items->getBlindly(items->uBound()));
}
