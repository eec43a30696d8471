#include "help/hyperString.h"

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

hyperString::hyperString(int32_t m, const std::string& d, const std::string& text, const textStyleRef& style) {
    // The constructor is the four-value define (dispatched: a subclass's
    // define cannot run before it exists, so this is hyperString's).
    define(m, d, text, style);
}

void hyperString::define(int32_t m, const std::string& d) {
    mode = m;
    dest = d;
    if (!zone) zone = bRect::make();
}

void hyperString::define(int32_t m, const std::string& d, const std::string& text, const textStyleRef& style) {
    mode = m;
    dest = d;
    tData = text;
    if (style) tStyle = style;
    if (!zone) zone = bRect::make();
}

void hyperString::ensureZones() {
    if (!zone) zone = bRect::make();
    if (!zone2) zone2 = bRect::make();
}

void hyperString::recordPart(const bGraphicsRef& g, double x, double y, const bRectRef& into) {
    // The run's style is applied by now, so the surface measures in it.
    const double ascent = g->textAscent();
    into->becomes(x, y - ascent, lastSUBW, g->textHeight());
}

void hyperString::vDraw(const bGraphicsRef& g, double x, double y, int start, int count, bool apply) {
    const int shown = brokenPartLength(start, count);
    if (shown == count) {
        textString::vDraw(g, x, y, start, count, apply);
    } else {
        // The line breaks inside the caption, after its spaces: they are
        // drawn as nothing, so that the underline stops at the last word. The
        // part keeps its whole width for the line's measures and its zone.
        textString::vDraw(g, x, y, start, shown, apply);
        lastTSUB = plat::Mid(tData, start, count);
        lastSUBW = g->stringWidth(lastTSUB, false);
    }
    ensureZones();
    recordPart(g, x, y, start <= 1 ? zone : zone2);
}

int hyperString::brokenPartLength(int start, int count) const {
    if (start + count - 1 >= length()) return count;  // the part ends the caption
    const std::string part = plat::Mid(tData, start, count);
    int shown = count;
    for (size_t i = part.size(); i > 0 && part[i - 1] == ' ' && shown > 0; --i) --shown;
    return shown;
}

void hyperString::vDraw(const bGraphicsRef& g, double x, double y, bool apply) {
    textString::vDraw(g, x, y, apply);
    ensureZones();
    recordPart(g, x, y, zone);
    zone2->empty();
}

bool hyperString::overMe(int32_t x, int32_t y) const {
    if (zone && !zone->undefined() && zone->contains(double(x), double(y))) return true;
    return zone2 && !zone2->undefined() && zone2->contains(double(x), double(y));
}

std::string hyperString::toStr() const {
    const std::string rect = zone ? zone->toStr() : std::string("[ rect is undefined? ]");
    return " <a href:'" + dest + "' class:" + plat::Str(int64_t(mode)) + " rect:" + rect + ">" + tData + "</a>";
}

std::string hyperString::toHtml(const std::string& linkPrefix) const {
    const std::string body = textString::toHtml(linkPrefix);
    if (mode == helpLink::page)
        return "<a href='" + linkPrefix + textUtils::escapeHtml(dest) + "' class='bulleURL'>" + body + "</a>";
    return "<span class='bulleURL" + plat::Str(int64_t(mode)) + "'>" + body + "</span>";
}
