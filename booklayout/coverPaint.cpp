/*
 * Small drawing steps that the covers share. Each sets the colour it needs before drawing, so none
 * relies on the surface's earlier colour. A framed box is filled first and outlined second, so the
 * fill cannot cover its border.
 */
#include "booklayout/coverPaint.h"

namespace coverPaint {

void fill(const bGraphicsRef& g, plat::Color c, double x, double y, double w, double h) {
    g->setForeColor(c);
    g->fillRect(x, y, w, h);
}

void outline(const bGraphicsRef& g, plat::Color c, double pen, double x, double y, double w, double h) {
    g->setForeColor(c);
    g->setPen(pen);
    g->drawRect(x, y, w, h);
}

void hit(const bGraphicsRef& hg, const btnJumpAndEditFieldRef& zone, double x, double y, double w, double h) {
    // CLKID is tested too: a zone without one has no colour to paint.
    if (!hg || !zone || !zone->CLKID) return;
    hg->setForeColor(zone->CLKID->c);
    hg->fillRect(x, y, w, h);
}

void drawPaper(const bGraphicsRef& g, double x, double y, double w, double h) {
    fill(g, kWhite, x, y, w, h);
    outline(g, kBlack, 1, x, y, w, h);
}

void framedBox(const bGraphicsRef& g, const bGraphicsRef& hg, const btnJumpAndEditFieldRef& zone, plat::Color c,
               double pen, double x, double y, double w, double h) {
    fill(g, c, x, y, w, h);
    outline(g, kBlack, pen, x, y, w, h);
    hit(hg, zone, x, y, w, h);
}

}  // namespace coverPaint
