#pragma once
// A single-line label: a character style with its text and a position, for
// the captions of the interface. Its measured size lives in the style's own
// width, height and ascent, and is that of its text only after recalc().
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bGraphics.h"
#include "platform/core/Color.h"
#include "text/model/textStyle.h"

class textMetrics;
using textMetricsRef = std::shared_ptr<textMetrics>;

class textMetrics : public textStyle {
public:
    std::string tData;  // the label's text
    int32_t dx = 0;     // left edge for the drawing forms without a position
    int32_t dy = 0;     // baseline for the same forms

    // The character style's defaults, empty text, at (0, 0).
    textMetrics() = default;
    // The style's settings and measures (which belong to whatever text the
    // style measured last) and the text; nothing is measured. An absent
    // style raises plat::NilObjectException.
    textMetrics(const std::string& text, const textStyleRef& style);
    static textMetricsRef make() { return std::make_shared<textMetrics>(); }
    static textMetricsRef make(const std::string& text, const textStyleRef& style) {
        return std::make_shared<textMetrics>(text, style);
    }

    using textStyle::recalc;
    using textStyle::set;
    // Measures tData on the shared measuring surface.
    virtual void recalc();
    // Font, size, bold and italic, underline off, black; then the text. No measuring.
    virtual void set(const std::string& text, const std::string& font, int32_t size, bool bold, bool italic);
    virtual void setForecolor(plat::Color colour) { tColor = colour; }
    virtual plat::Color forecolor() const { return tColor; }
    virtual void xy(int32_t x, int32_t y) {
        dx = x;
        dy = y;
    }
    // The text in the label's style with its baseline at (dx, dy), one line.
    virtual void draw(const bGraphicsRef& g);
    // The same at (x, y); dx and dy are neither used nor changed.
    virtual void draw(const bGraphicsRef& g, int32_t x, int32_t y);
    // As draw(g), then a line of the given length one unit below the baseline.
    virtual void drawUnderlined(const bGraphicsRef& g, int32_t length);
};

namespace textUtils {

// A new label holding the text in that font, size, bold and italic
// (underline off, black), measured.
textMetricsRef getTextMetrics(const std::string& text, const std::string& font, int32_t size, bool bold,
                              bool italic);

}  // namespace textUtils
