/*
 * Paints one stage band from back to front: the block colour over the band and its head, then the
 * large stage number, then the title on top.
 */
#include "cards/drelWPstep.h"

#include "canvas/menus/globDrelFont.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"

drelWPstep::drelWPstep(int32_t n, const std::string& title, const LiDBcolorPaletteRef& p)
    : drelDecoGrouper(p), no(n), name(title), number(plat::Str(int64_t(n))) {}

void drelWPstep::draw(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) {
    if (!g || !palette) return;
    const double x = bounds->x(), y = bounds->y(), w = bounds->w();
    g->setForeColor(palette->blockColor);
    g->fillRect(bounds);
    g->fillRect(headBounds);
    g->textSettings(globDrel::theFontWriting, 76, true, true, false);
    g->setForeColor(palette->cardColor);
    // The number's own width is taken off the right edge, so it ends 2 units inside the band.
    g->drawString(number, x + w - g->stringWidth(number) - 2, y + g->textAscent() - 16, -999);
    g->textSettings(globDrel::theFontSystem, 13, true, false, false);
    g->setForeColor(palette->textColors[0]);
    g->drawString(name, x + 3, y + g->textAscent() - 2, -999);
}
