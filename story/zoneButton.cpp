/*
 * Draws a picture button with a shadow and decides from the current view whether it can be
 * pressed. draw runs checkInactive first; the inactif flag set there picks the picture, drops the
 * shadow and makes mouseDown refuse. A press therefore goes by the last check, not by a fresh one.
 */
#include "story/zoneButton.h"

#include "canvas/uiCanvas.h"
#include "product/globDrelLook.h"
#include "story/drelDocument.h"

zoneButton::zoneButton(const drelDocumentRef& document, const zoneButtonEntry& entry)
    : btnTool(nullptr, "zone", "zone " + entry.iconKey, false, false, nullptr,
              std::dynamic_pointer_cast<rollOverDisplay>(globDrel::ROzoneDisplay), entry.tip),
      drelDoc(document),
      viewIDs(entry.viewIDs) {
    shadow = uiBitmap::make("shadow " + entry.shadowKey, nullptr, 0);
    fastResponse = false;
    // Without a loaded icon, width and height stay as btnTool left them, and the point below is
    // worked out from that width.
    if (icon[0] && icon[0]->width() > 0) {
        width = icon[0]->width();
        height = icon[0]->height();
    }
    // The icon's horizontal centre, 54 pixels below its top edge, sits on the
    // button's place: the big pictures rise above the zone bar, the shadow 2
    // pixels under them.
    auto reg = bPoint::make(width / 2.0, 54);
    for (auto& b : {icon[0], icon[1], shadow})
        if (b) b->regPoint = reg;
}

// For viewIDs {7, 9} the context names 7; an empty list gives 0, the number checkInactive passes
// over.
bVContextRef zoneButton::viewInfo() { return bVContext::make(viewIDs.empty() ? 0 : viewIDs[0], bVContext::kKeepPage); }

void zoneButton::action(const uiEventRef&, const uiSpriteRef&, const plat::Variant&) {
    // Once the document is gone the lock fails and the click does nothing.
    if (drelDocumentRef d = drelDoc.lock()) d->viewActivate(viewInfo(), nullptr, nullptr, nullptr);
}

void zoneButton::checkInactive(const uiEventRef& ev) {
    uiCanvas* canvas = ev ? ev->stage : nullptr;
    inactif = false;
    if (canvas && canvas->theDialog) {
        inactif = true;
    } else if (auto v = std::dynamic_pointer_cast<kivView>(canvas ? canvas->theDocument : nullptr)) {
        // An id of 0 stands for no view and must not match: {0, 12} greys the button on view 12
        // alone.
        for (int32_t id : viewIDs)
            if (id != 0 && v->pID() == id) inactif = true;
    }
    state = inactif ? 1 : 0;
}

void zoneButton::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    checkInactive(ev);
    if (shadow && !inactif) shadow->draw(ev, view, nullptr, nullptr);
    // A missing inactive picture falls back to the normal icon; the button then looks active
    // except for its shadow, but still refuses presses.
    uiBitmapRef ic = inactif && icon[1] && icon[1]->pic ? icon[1] : icon[0];
    if (!ic) return;
    ic->draw(ev, view, finder, CLKID);
    const int32_t offset = (view && view->Context()) ? view->Context()->sx : 0;
    rollOverX = offset + ic->loc()->xi();
}

bool zoneButton::mouseDown(const uiEventRef& ev) {
    if (inactif) {
        if (rollover) rollover->leaveSprite(ev, true);
        return false;
    }
    return btnTool::mouseDown(ev);
}

void zoneButton::moveTo(int32_t x, int32_t y) {
    btnTool::moveTo(x, y);
    if (shadow) shadow->moveTo(x, y + 2);
}
