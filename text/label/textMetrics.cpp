/*
 * Fills a label from a style or from font settings, has the base style measure its text, and draws
 * it by applying that style to the surface first.
 */
#include "text/label/textMetrics.h"

#include "platform/core/Exceptions.h"

textMetrics::textMetrics(const std::string& text, const textStyleRef& style) {
    becomes(plat::require(style, "textMetrics: no style"));
    tData = text;
}

void textMetrics::recalc() { textStyle::recalc(tData); }

void textMetrics::set(const std::string& text, const std::string& font, int32_t size, bool bold, bool italic) {
    textStyle::set(font, size, bold, italic, false, plat::Color(0, 0, 0));
    tData = text;
}

// Goes through the virtual positioned form, so overriding that one also changes this and
// drawUnderlined.
void textMetrics::draw(const bGraphicsRef& g) { draw(g, dx, dy); }

void textMetrics::draw(const bGraphicsRef& g, int32_t x, int32_t y) {
    plat::require(g, "textMetrics.draw: no surface");
    applyTo(g);
    g->drawString(tData, x, y, -999);
}

void textMetrics::drawUnderlined(const bGraphicsRef& g, int32_t length) {
    draw(g);
    // With dx 10, dy 20 and length 50 the line runs from (10, 21) to (60, 21).
    g->drawLine(dx, dy + 1, double(dx) + length, dy + 1);
}

namespace textUtils {

textMetricsRef getTextMetrics(const std::string& text, const std::string& font, int32_t size, bool bold,
                              bool italic) {
    textMetricsRef label = textMetrics::make();
    label->set(text, font, size, bold, italic);
    label->recalc();
    return label;
}

}  // namespace textUtils
