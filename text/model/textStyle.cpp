/*
 * Gives a character style its behaviour: filling, copying, comparing and printing its attributes,
 * putting them on a surface and measuring a text with them. recalc borrows the shared measuring
 * surface, applies the style to it and stores three measures. set and default_ leave those
 * measures alone, so after either one they still describe the earlier attributes until recalc runs
 * again. A framework Graphics is wrapped in a bGraphics first, so both forms of applyTo end in the
 * same six settings.
 */
#include "text/model/textStyle.h"

#include "foundation/prefs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace {
const char* tfStyle(bool v) { return v ? "True" : "False"; }
}  // namespace

textStyle::textStyle() { default_(); }

textStyle::textStyle(const textStyleRef& other) {
    if (other) becomes(other);
    else default_();
}

void textStyle::applyTo(const bGraphicsRef& graphics) const {
    plat::require(graphics);
    graphics->setTextFont(tFont);
    graphics->setTextSize(double(tSize));
    graphics->setBold(tBold);
    graphics->setItalic(tItalic);
    graphics->setUnderline(tUnderline);
    graphics->setForeColor(tColor);
}

void textStyle::applyTo(const plat::GraphicsRef& graphics) const {
    plat::require(graphics);
    // A surface bound to the Graphics with no transform passes each setting on
    // at the plain size.
    applyTo(std::make_shared<bGraphics>(graphics));
}

void textStyle::recalc(const std::string& text) {
    bGraphicsRef g = textUtils::bGraphicsHelper();
    // The attributes go on before measuring because the surface measures with the settings it
    // holds. They stay on the shared surface afterwards.
    applyTo(g);
    width = plat::toInt32(g->stringWidth(text, false));
    height = plat::toInt32(g->textHeight());
    ascent = plat::toInt32(g->textAscent());
}

void textStyle::set(const std::string& font, int32_t size, bool bold, bool italic, bool underline,
                    plat::Color colour) {
    tFont = font;
    tSize = size;
    tBold = bold;
    tItalic = italic;
    tUnderline = underline;
    tColor = colour;
}

void textStyle::becomes(const textStyleRef& other) {
    plat::require(other);
    if (other.get() == this) return;
    ascent = other->ascent;
    height = other->height;
    width = other->width;
    tColor = other->tColor;
    tFont = other->tFont;
    tSize = other->tSize;
    tBold = other->tBold;
    tItalic = other->tItalic;
    tUnderline = other->tUnderline;
    tSpecial = other->tSpecial;
    ID = other->ID;
}

// tSpecial keeps its value here, as do the three measures.
void textStyle::default_() {
    tBold = tItalic = tUnderline = false;
    tFont = prefs::defaultFont();
    tSize = 14;
    tColor = plat::Color(0, 0, 0);
    ID = 0;
}

std::string textStyle::toStr() const {
    std::string s = tFont + ", " + plat::Str(tSize) + ", " + tColor.toString() + ", B:" + tfStyle(tBold) +
                    " I:" + tfStyle(tItalic) + " U:" + tfStyle(tUnderline);
    if (ID != 0) s += "[ ID = " + plat::Str(ID) + " ]";
    return s;
}

// Measures, tSpecial and ID take no part: styles numbered 3 and 5 with fonts "Serif" and "SERIF"
// are the same if the other attributes agree.
bool textStyle::isSameAs(const textStyleRef& other) const {
    if (!other) return false;
    if (other.get() == this) return true;
    if (tSize != other->tSize || !(tColor == other->tColor) || tBold != other->tBold ||
        tItalic != other->tItalic || tUnderline != other->tUnderline)
        return false;
    return tFont == other->tFont || plat::EqualsText(tFont, other->tFont);
}
