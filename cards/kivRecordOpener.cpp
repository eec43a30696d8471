/*
 * Turns a press and release on an index row into opening that row's card.
 */
#include "cards/kivRecordOpener.h"

#include "canvas/uiCanvas.h"
#include "cards/kivRecord.h"

bool kivRecordOpener::mouseDown(const uiEventRef& ev) {
    mustRedraw(ev, 0);
    return true;
}

void kivRecordOpener::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    auto card = std::dynamic_pointer_cast<kivRecord>(pressEvent ? pressEvent->sp : nullptr);
    if (!card) return;
    // A release may come without an event; the press event then serves, non-null because the card
    // came from it.
    const uiEventRef& ev = current ? current : pressEvent;
    if (ev && ev->stage) ev->stage->clearFinder();
    if (cardSheetABLERef view = myLiDBview.lock()) view->openRecord(ev, card);
    mustRedraw(ev, 0);
}
