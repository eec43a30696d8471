/*
 * Draws a styled one-line label: font and colour go to the surface first, then the string, with a
 * default style replacing a nil one.
 */
#include "text/layout/textMetrics.h"

#include "platform/Exceptions.h"

textMetrics::textMetrics(const std::string& t, const textStyleRef& s)
    : text(t), style(s ? s : textStyle::make()) {}

void textMetrics::draw(const bGraphicsRef& g, int32_t x, int32_t y) {
    plat::require(g);
    g->textSettings(style->tFont, style->tSize, style->tBold, style->tItalic, style->tUnderline);
    g->setForeColor(style->tColor);
    g->drawString(text, x, y, -999);
}
