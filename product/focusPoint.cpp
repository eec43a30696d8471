/*
 * Draws the focus-point banner and leads from it to a field of the project sheet. The functions
 * that take an event ask focusPointHostOf for a host and do nothing without one; the host finds
 * the field, switches sheet and card, and opens the editor. For drawing, ifTheTargetExistsDrawIt
 * gives the host the text and the two surfaces, while drawTargetBanner paints the visible band on
 * one surface and the hit area on the other.
 */
#include "product/focusPoint.h"

#include "foundation/pictureSurface.h"
#include "platform/core/Exceptions.h"
#include "product/drelTargetSprite.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"

namespace globDrel {

std::function<focusPointHostABLERef(const uiEventRef&)> focusPointHostOf;

namespace {

focusPointHostABLERef hostOf(const uiEventRef& ev) {
    plat::require(ev);
    // Calling an empty std::function would throw, so an unset hook counts as having no host.
    return focusPointHostOf ? focusPointHostOf(ev) : nullptr;
}

// The banner shows one line: each CR becomes two spaces; other line ends stay.
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\r') out += "  ";
        else out += c;
    }
    return out;
}

// Keeps the surface's transform away while the banner draws in canvas pixels.
class Untransformed {
public:
    explicit Untransformed(const bGraphicsRef& g) : g_(g) {
        if (g_) {
            // Saved here and put back by the destructor, so the transform returns even if drawing
            // throws.
            saved_ = g_->Context();
            g_->useContext(nullptr);
        }
    }
    ~Untransformed() {
        if (g_) g_->useContext(saved_);
    }
    Untransformed(const Untransformed&) = delete;
    Untransformed& operator=(const Untransformed&) = delete;

private:
    bGraphicsRef g_;
    bGContextRef saved_;
};

}  // namespace

void ifTheTargetExistsDrawIt(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    focusPointHostABLERef host = hostOf(ev);
    if (!host) return;
    uiSpriteRef field = host->theTargetField();
    if (!field) return;
    std::string text = host->fieldValue(field);
    if (text.empty()) return;
    // Must come before drawTarget, which is passed no text.
    host->setTheTargetFieldValue(oneLine(text));
    host->drawTarget(view, finder);
}

void goToTargetField(const uiEventRef& ev) {
    focusPointHostABLERef host = hostOf(ev);
    // Checked before the sheet is switched, so without a target field the user stays where they
    // are.
    if (!host || !host->theTargetField()) return;
    if (!host->activateProjectSheet(ev)) return;
    host->showProjectCard(ev, 0);
    // Entering the sheet looked for the field again: it may have been deleted.
    uiSpriteRef field = host->theTargetField();
    if (!field) return;
    host->selectAndOpenEditor(ev, field);
}

void goToProjectField(const uiEventRef& ev, const std::string& name, int32_t cardIndex) {
    focusPointHostABLERef host = hostOf(ev);
    if (!host) return;
    // Looked up first, so an unknown name changes neither sheet nor card.
    uiSpriteRef field = host->findProjectField(name);
    if (!field) return;
    if (!host->activateProjectSheet(ev)) return;
    host->showProjectCard(ev, cardIndex);
    host->selectAndOpenEditor(ev, field);
}

void drawSelectionHalo(const bGraphicsRef& g, double x, double y, double w, double h, int32_t) {
    if (!g || pictureSurface::isPicture(g.get())) return;
    // One pixel larger on each side: a 10 by 10 area at (5, 5) gets a 12 by 12 halo at (4, 4).
    g->drawHalo(x - 1, y - 1, w + 2, h + 2, 1, theSelectionColor, theSelectionColorDK);
}

int32_t targetBannerHeight() {
    textMetricsRef metrics = theTargetMetrics ? theTargetMetrics : textMetrics::make();
    // The metrics may be the shared theTargetMetrics, so its text is put back and measured again
    // before returning.
    const std::string kept = metrics->tData;
    metrics->tData = "Ag";
    metrics->recalc();
    // drawTargetBanner adds the same 2 pixels; change both together.
    const int32_t height = metrics->height + 2;
    metrics->tData = kept;
    metrics->recalc();
    return height;
}

void drawTargetBanner(const bGraphicsRef& view, const bGraphicsRef& finder, const std::string& text) {
    if (!view || !view->graphics()) return;
    textMetricsRef metrics = theTargetMetrics ? theTargetMetrics : textMetrics::make();
    metrics->tData = text;
    metrics->recalc();
    textMetricsRef label = textMetrics::make(MU("dsMire"), metrics);
    label->setForecolor(theTargetColor);
    label->recalc();

    const int32_t width = view->width();
    const int32_t top = topPanelHeight;
    const int32_t height = metrics->height + 2;
    const int32_t baseline = top + 1 + metrics->ascent;
    // Centres label and text as one run: with a width of 800, a label of 60 and a text of 140, the
    // label starts at 300 and the text at 360. A run wider than the surface starts at a negative
    // position.
    const int32_t left = (width - label->width - metrics->width) / 2;
    {
        Untransformed plain(view);
        view->setForeColor(theTargetColorLT);
        view->fillRect(0, top, width, height);
        view->setPen(1);
        view->setForeColor(plat::Color::fromInt(0x222222));
        view->drawRect(0, top, width, height);
        label->draw(view, left, baseline);
        metrics->draw(view, left + label->width, baseline);
    }
    // The same rectangle as the visible band, in the sprite's colour; without a sprite or its
    // CLKID there is no colour to paint.
    if (finder && finder->graphics() && theTargetSprite && theTargetSprite->CLKID) {
        Untransformed plain(finder);
        finder->setForeColor(theTargetSprite->CLKID->c);
        finder->fillRect(0, top, width, height);
    }
}

}  // namespace globDrel
