/*
 * Measures a menu line once, when it is built, and later draws it at an offset given by the popup.
 * The constructor fills gaps in the shared style bag and fixes the rectangle and baseline relative
 * to the items' area. Drawing reads the bag again, so later colour changes show, while a new font
 * or size would not alter the stored measurements.
 */
#include "canvas/menus/menuPopupText.h"

#include "canvas/menus/globDrelFont.h"
#include "canvas/menus/menuPopup.h"
#include "canvas/menus/uiTextMeasure.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

menuPopupText::menuPopupText(const std::string& text, double y, const std::string& key, const someParamsRef& style)
    : btnFantom(nullptr, 0) {
    plat::require(style);
    myText = text;
    myY = y;
    myKey = key;
    sty = style;
    sty->def("color", plat::Color(0, 0, 0));
    bTextFace face;
    face.tFont = sty->def("font", globDrel::theFontSystem).stringValue();
    face.tSize = sty->def("size", 12).intValue();
    sty->def("bold", true);
    // The item is always drawn bold, whatever the bag says: measured so.
    face.tBold = true;
    face.tItalic = false;
    const uiTextMeasure::textMeasures m = uiTextMeasure::measure(myText, face);
    // The extra pixel here and the two in the height leave one pixel above and one below the text.
    // With top 19, ascent 12 and height 15, the baseline is 32 and the rectangle is 17 high.
    myYtxt = myY + m.ascent + 1;
    bounds = bRect::make(0, myY, m.width, m.height + 2);
}

void menuPopupText::deltaDraw(const uiEventRef&, const bGraphicsRef& view, const bGraphicsRef& finder,
                              const bRectRef& area, const bPointRef& margins, plat::Color highlight,
                              bool highlighted) {
    plat::require(view);
    plat::require(area);
    plat::require(margins);
    const double x0 = bounds->x() + area->x(), y0 = bounds->y() + area->y();
    // The row reaches over the side margins to the panel's edges, whatever the text's width: an
    // area at x 24, 80 wide, with margins of 8 gives a row from 16, 96 wide.
    const double rx = x0 - margins->x, rw = area->w() + 2 * margins->x, rh = bounds->h();
    if (finder && !inactif && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(rx, y0, rw, rh);
    }
    if (highlighted) {
        view->setForeColor(highlight);
        view->fillRect(rx, y0, rw, rh);
        view->setForeColor(plat::Color(255, 255, 255));
    } else if (inactif) {
        // The nil default lets an inactif item fall back to black when the bag has no such colour.
        const plat::Variant c = sty->def("colorInactif", nullptr);
        view->setForeColor(c.isNil() ? plat::Color(0, 0, 0) : c.colorValue());
    } else {
        view->setForeColor(sty->def("color", plat::Color(0, 0, 0)).colorValue());
    }
    view->textSettings(sty->def("font", globDrel::theFontSystem).stringValue(), sty->def("size", 12).doubleValue(),
                       true, false, false);
    view->drawString(myText, x0 + 2, myYtxt + area->y(), -999);
}

void menuPopupText::answersTo(const menuPopupRef& popup) {
    // Runs at each layout of the popup; the item is built without a popup to answer to.
    resp = popup;
    myMenu = popup;
}

bool menuPopupText::byKeydown(const std::string& key) { return plat::EqualsText(key, myKey); }
