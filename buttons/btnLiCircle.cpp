/*
 * Draws a letter button around a point given by its owner and turns a press and release into one
 * action call. The press sets isDown, which drawing reads to pick colours, pen and hit margin; the
 * release clears it and calls the virtual action, which the base passes to the owner. The remote
 * variant overrides only that last step, so it shares the drawing and press handling.
 */
#include "buttons/btnLiCircle.h"

#include "canvas/menus/globDrelFont.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/uiHooks.h"
#include "platform/core/Numbers.h"
#include "product/globNotes.h"

btnLiCircle::btnLiCircle(const uiSpriteRef& owner, int32_t which, double d, const std::string& l, double dx,
                         double dy) {
    active();
    resp = owner;
    inactif = false;
    lequel = which;
    isRound = false;
    diametre = d;
    letter = l;
    corX = dx;
    corY = dy;
    textFont = globDrel::theFontSystem;
    // Leaves 2 units above and below the letter: a diameter of 14 gives size 10. The measures on
    // the next lines use the same font, size and weight as drawAt, which centres the letter by
    // them.
    textSize = plat::toInt32(diametre - 4);
    textBold = true;
    txtMtrcs = textUtils::getTextMetrics(letter, textFont, textSize, textBold, false);
    bgColor = {plat::Color(255, 255, 255), plat::Color(255, 255, 255)};
    foColor = {plat::Color(0, 0, 0), plat::Color(0, 0, 0)};
}

// For a diameter of 14 at (100, 50) the face starts at (93, 43). The hit area is 18 wide from (91,
// 41) at rest and 20 wide from (90, 40) while pressed.
void btnLiCircle::drawAt(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hit, double x, double y) {
    const double c = diametre;
    const int32_t k = isDown ? 1 : 0;
    const double left = x - c / 2, top = y - c / 2;
    const bGraphicsRef finder = inactif ? nullptr : hit;
    if (g) {
        g->setForeColor(bgColor[size_t(k)]);
        g->fillRect(left, top, c, c, isRound);
        if (underlined) g->fillRect(left, top + c + 2, c, 2);
        g->setForeColor(foColor[size_t(k)]);
        g->textSettings(textFont, textSize, textBold, false, false);
        g->drawString(letter, x - txtMtrcs->width / 2.0 + corX, y + txtMtrcs->ascent / 2.0 + corY, -999);
        g->setPen(1 + k);
        g->drawRect(left, top, c, c, isRound);
    }
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(left - 2 - k, top - 2 - k, c + 4 + 2 * k, c + 4 + 2 * k, isRound);
    }
}

bool btnLiCircle::mouseDown(const uiEventRef& ev) {
    if (inactif) return false;
    isDown = true;
    mustRedraw(ev, 0);
    if (ev && ev->stage) ev->stage->cursor(uiHooks::callFingerCursor());
    return true;
}

void btnLiCircle::mouseEnter(const uiEventRef& ev) {
    if (inactif) return;
    if (ev && ev->stage) ev->stage->cursor(uiHooks::callFingerCursor());
}

// Leaving does not clear isDown, so a press survives the pointer going outside.
void btnLiCircle::mouseLeave(const uiEventRef&) {}

// Does nothing without an accepted press. isDown is cleared before the redraw and the action, so
// both see the button at rest; the action gets the press event, not the release.
void btnLiCircle::mouseUp(const uiEventRef& pressEvent, const uiEventRef& current) {
    if (!isDown) return;
    isDown = false;
    mustRedraw(current ? current : pressEvent, 0);
    action(pressEvent, shared_from_this(), plat::Variant());
}

void btnLiCircle::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (auto owner = resp.lock()) owner->action(ev, shared_from_this(), plat::Variant());
}

btnRemoteRef::btnRemoteRef(const uiSpriteRef& owner, double d)
    : btnLiCircle(owner, 1, d == 0 ? globNotes::margeHead - 3 : d, "t", 0, -2) {
    isRound = true;
    labas = rrContext::make();
}

// A living owner gets the snapshot and decides about the jump. Only when the owner is nil or gone
// does the button jump by itself.
void btnRemoteRef::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    if (!labas) return;
    if (auto owner = resp.lock()) {
        owner->action(ev, shared_from_this(), plat::Variant(std::static_pointer_cast<plat::Object>(labas)));
        return;
    }
    labas->jumpNow(ev);
}
