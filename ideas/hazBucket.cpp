/*
 * Draws the bank titles of the list and their group heading, and turns a click on a title into a
 * drawn card. The click runs from the deck to picked, then to the dialog, and last to
 * buildShowcards(), which the display kinds override to make their sprites from picked. Title,
 * countdown digit and heading are all placed from refPoint, so moving that point moves them
 * together.
 */
#include "ideas/hazBucket.h"

#include "foundation/mathAndGraphics.h"
#include "ideas/globDrelHazard.h"
#include "ideas/hazDialog.h"
#include "platform/gui/MessageBox.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

hazBucket::hazBucket(int32_t view, const std::string& tag, const std::string& title, const hazDeckRef& d)
    : name(title), viewNo(view), refPoint(bPoint::make(0, 0)), deck(d), fieldTag(tag) {
    active();
    normalyHidden = true;
}

void hazBucket::draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef& hg) {
    g->textSettings(globDrel::theFontWriting, 21, false, false, false);
    const int32_t w = int32_t(g->stringWidth(name));
    const int32_t a = int32_t(g->textAscent());
    const int32_t h = int32_t(g->textHeight());
    const int32_t x = int32_t(refPoint->x) + 4, y = int32_t(refPoint->y);
    const plat::Color ink = mathAndGraphics::HSB(230, 90, 40);
    if (mOver > 0) {
        g->setPen(1);
        g->setForeColor(plat::Color(255, 255, 255));
        g->fillRect(x - 6, y - 1, w + 12, h + 4);
        g->setForeColor(ink);
        g->drawRect(x - 6, y - 1, w + 12, h + 4);
    }
    g->setForeColor(ink);
    g->drawString(name, x, y + a, -999);
    // The finder gets the whole w by h box instead of the letters, without the 6 pixel margins of
    // the hover frame.
    if (hg && CLKID) {
        hg->setForeColor(CLKID->c);
        hg->fillRect(x, y, w, h);
    }
}

void hazBucket::action(const uiEventRef& ev, const uiSpriteRef&, const plat::Variant&) {
    // A failed draw clears the former card and stops here, so neither the dialog nor the sprites
    // are touched.
    picked = deck ? deck->pickOne() : nullptr;
    if (!picked) {
        plat::MsgBox(globDrel::MU("errHAZ"));
        return;
    }
    // The dialog comes first because buildShowcards() places the cards from refPoint, whose
    // meaning changes once the bank is chosen. shared_from_this() needs the bucket to be held by a
    // shared_ptr.
    if (boss) boss->bucketIsChosen(ev, std::static_pointer_cast<hazBucket>(shared_from_this()));
    buildShowcards(ev);
}

bool hazBucket::drawAnimation(const uiEventRef&, int32_t frame, const bGraphicsRef& g) {
    // Frame 0 draws 9; frame 9 still draws its 0 but returns false.
    const std::string digit = std::to_string(9 - frame);
    g->textSettings(globDrel::theFontWriting, 94, true, true, false);
    g->setForeColor(globDrel::theHazardColor);
    const double w = g->stringWidth(digit);
    g->drawString(digit, int32_t(refPoint->x - w / 2), int32_t(refPoint->y + g->textAscent() / 2), -999);
    return 9 - frame > 0;
}

hazBucketSection::hazBucketSection(const std::string& text, const hazBucketRef& first, int32_t offset)
    : name(text), bucket(first), cy(offset) {}

void hazBucketSection::draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) {
    if (!bucket) return;
    g->textSettings(globDrel::theFontWriting, 42, false, true, false);
    const int32_t w = int32_t(g->stringWidth(name));
    const int32_t a = int32_t(g->textAscent());
    g->setForeColor(mathAndGraphics::HSB(230, 40, 80));
    g->drawString(name, int32_t(bucket->refPoint->x) - w - 12, int32_t(bucket->refPoint->y) + a - 6, -999);
}
