/*
 * Builds measured labels for button captions and gives the caption colours for the active and
 * inactive states.
 */
#include "buttons/btnCaption.h"

#include "canvas/menus/globDrelFont.h"
#include "foundation/mathAndGraphics.h"
#include "product/globDrelLook.h"

namespace btnCaption {

textMetricsRef make(const std::string& text, int32_t size) {
    auto m = textMetrics::make();
    if (globDrel::btnWtxtMetrics) {
        // Copied, so the text and size set below leave the shared style untouched.
        m->becomes(globDrel::btnWtxtMetrics);
    } else {
        m->tFont = globDrel::theFontSystem;
        m->tBold = true;
    }
    m->tData = text;
    m->tSize = size;
    // Measured last, once font, text and size are set.
    m->recalc();
    return m;
}

plat::Color activeColour() { return mathAndGraphics::HSB(210, 46, 20); }
plat::Color inactiveColour() { return mathAndGraphics::HSB(210, 26, 75); }

}  // namespace btnCaption
