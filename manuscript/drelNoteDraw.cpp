// Drawing a note: its hit areas, the white card or tab with its header band
// and frame, the text or the tab's first characters, the header buttons and
// the label "rank / count".
#include <cmath>

#include "docframe/kivView.h"
#include "foundation/bGraphics.h"
#include "manuscript/drelNote.h"
#include "product/focusPoint.h"
#include "product/globDrelLook.h"
#include "product/globNotes.h"

namespace {
const plat::Color kBody(255, 255, 255);
const plat::Color kHeader(0xE4, 0xE4, 0xF4);
const plat::Color kFrame(0x22, 0x22, 0x99);
const plat::Color kInk(0, 0, 0);
}  // namespace

void drelNote::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& hitTest) {
    if (!g) return;
    // A note being dragged paints no hit areas.
    const bGraphicsRef finder = flyAround ? nullptr : hitTest;
    // Only the front object's next, previous and swap buttons take presses;
    // on another note a press there selects or drags the note.
    std::shared_ptr<kivView> v = view();
    const bool front = v && v->content && v->content->uBound() >= 0 &&
                       v->content->getBlindly(v->content->uBound()) == shared_from_this();
    for (int32_t i : {kNext, kPrevious, kSwap}) opener[size_t(i)]->inactif = !front;
    opener[kFold]->inactif = false;

    const bRect& r = *(maximized ? bounds[1] : bounds[0]);
    const double x = r.x(), y = r.y(), w = r.w(), h = r.h();
    const double V = maximized ? globNotes::margeHead : 10;
    const double A = maximized ? 8.5 : 5;

    if (finder) {
        if (funkyHeader && funkyHeader->CLKID) {
            finder->setForeColor(funkyHeader->CLKID->c);
            finder->fillRect(x, y, w, h);
        }
        if (maximized && myEditor->CLKID) {
            finder->setForeColor(myEditor->CLKID->c);
            finder->fillRect(myEditor->topX, myEditor->topY, myEditor->topW, h - V - 2.0 * globNotes::margeXY);
        }
    }
    g->setForeColor(kBody);
    g->fillRect(x, y, w, h);
    g->setForeColor(kHeader);
    g->fillRect(x, y, w, V);
    g->setPen(1);
    g->setForeColor(kFrame);
    g->drawRect(x, y, w, h);
    if (selected() && !flyAround) globDrel::drawSelectionHalo(g, x - 2, y - 2, w + 4, h + 4);

    if (maximized) {
        myEditor->draw(ev, g, nullptr);
    } else {
        recalcExtract();
        g->setForeColor(kInk);
        g->textSettings(globNotes::fontName, std::floor((h - V) * globNotes::fontSizeRatio), false, false, false);
        const double Z = (h - V - g->textHeight()) / 2;
        g->drawStringCropped(extract, x + Z, y + V + Z + g->textAscent(), w - Z, h - V - Z);
    }

    if (!maximized) {
        opener[kFold]->letter = openLetter[0];
        opener[kFold]->drawAt(ev, g, finder, x + A + 4, y + A + 3);
        return;
    }
    opener[kFold]->letter = openLetter[1];
    opener[kFold]->drawAt(ev, g, finder, x + A + 3, y + A);
    g->textSettings(globNotes::fontName, 10, false, false, false);
    const double baseline = y + (globNotes::margeHead - g->textHeight()) / 2 + g->textAscent();
    opener[kNext]->drawAt(ev, g, finder, x + w - A - 3, y + A);
    opener[kPrevious]->drawAt(ev, g, finder, x + w - A - 3 - 17, y + A);
    opener[kSwap]->drawAt(ev, g, finder, x + w - A - 3 - 17 - 25.5, y + A);
    // The label in the buttons' letter settings: the interface font, 10, bold.
    const std::string text = label();
    g->textSettings(globDrel::theFontSystem, 10, true, false, false);
    g->setForeColor(kInk);
    const double middle = ((x + 23) + (x + w - 62.5)) / 2;
    g->drawString(text, middle - g->stringWidth(text) / 2, baseline, -999);
}
