/*
 * Paints the paper beneath the book pages in layers: sheet fill, outline, then the printable area
 * over both.
 */
#include "booklayout/layoutSheet.h"

#include "foundation/mathAndGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

void layoutSheet::drawSheet(const uiEventRef&, const bGraphicsRef& g, int32_t x, int32_t y,
                            const paperInfoRef& paper) {
    plat::require(g);
    plat::require(paper);
    // When printing nothing is painted, but g and paper must still be present.
    if (g->forPrinting) return;
    const bool alert = paper->alertOutsideH || paper->alertOutsideV;
    const double W = plat::Round(paper->width), H = plat::Round(paper->height);
    g->setForeColor(alert ? mathAndGraphics::HSB(20, 30, 100) : mathAndGraphics::HSB(40, 8, 92));
    g->fillRect(x, y, W, H);
    g->setPen(1);
    g->setForeColor(mathAndGraphics::HSB(44, 70, 15));
    // Starts one pixel outside the fill, so the outline doesn't cover the paper.
    g->drawRect(x - 1, y - 1, W + 2, H + 2);
    // The printable area begins past the left and top unprintable strips.
    const double px = x + paper->limX[0], py = y + paper->limY[0];
    const double pw = plat::Round(paper->inWidth), ph = plat::Round(paper->inHeight);
    g->setForeColor(mathAndGraphics::HSB(40, 4, 100));
    g->fillRect(px, py, pw, ph);
    if (alert) {
        g->setPen(2);
        g->setForeColor(mathAndGraphics::HSB(10, 100, 70));
        g->drawRect(px, py, pw, ph);
    }
}
