#include "text/model/textString.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"
#include "text/model/utf8Scan.h"

namespace {

// The text without characters s..s+count-1 (1-based, s >= 1).
std::string without(const std::string& t, int s, int count) {
    std::string_view v(t);
    size_t a = utf8Scan::byteOffset(v, s - 1);
    if (count <= 0) return t;
    size_t b = a + utf8Scan::byteOffset(v.substr(a), count);
    return t.substr(0, a) + t.substr(b);
}

bool cancelled() { return textUtils::userCancelled && textUtils::userCancelled(); }

}  // namespace

int textString::length() const { return utf8Scan::chars(tData); }

textStringRef textString::clear(int start, int count) {
    int len = length();
    if (start <= 1 && count >= len) return nullptr;
    tData = without(tData, std::max(1, start), count);
    lastW = 0;
    return shared_from_this();
}

textStringRef textString::copy(int start, int count) const {
    int s = std::max(1, start);
    if (s > length() || s + count - 1 < 1) return nullptr;
    return copyBlindly(start, count);
}

textStringRef textString::copyBlindly(int start, int count) const {
    if (count <= 0) return make(std::string(), tStyle);
    std::string_view rest = std::string_view(tData).substr(utf8Scan::byteOffset(tData, std::max(1, start) - 1));
    return make(std::string(rest.substr(0, utf8Scan::byteOffset(rest, count))), tStyle);
}

textStringRef textString::cut(int start, int count) {
    textStringRef r = copy(start, count);
    if (!r) return nullptr;
    if (start <= 1 && count >= length()) tData.clear();
    else tData = without(tData, std::max(1, start), count);
    lastW = 0;
    return r;
}

void textString::insert(int after, const std::string& text) {
    if (tData.empty()) {
        tData = text;
        return;
    }
    size_t b = utf8Scan::byteOffset(tData, std::max(0, after));
    tData.insert(b, text);
}

void textString::becomes(const textStringRef& other) {
    if (!other) return;
    tStyle = other->tStyle;
    tData = other->tData;
    lastW = other->lastW;
    lastSUBW = other->lastSUBW;
}

void textString::pasteStyle(const textStyleRef& style) {
    tStyle = style;
    lastW = 0;
}

void textString::pasteStyle(const textStringRef& other) {
    if (other) pasteStyle(other->tStyle);
}

bool textString::merge(const textStringRef& other, bool strict) {
    plat::require(other);
    if (strict || other->tStyle) {
        if (!tStyle || !tStyle->isSameAs(other->tStyle)) return false;
    }
    tData += other->tData;
    lastW = 0;
    return true;
}

// ---- measuring and drawing -------------------------------------------------

void textString::vCalcStyle(const bGraphicsRef& g) {
    plat::require(g);
    if (tStyle) tStyle->applyTo(g);
    lastW = g->stringWidth(tData, false);
    lastH = g->textHeight();
    lastA = g->textAscent();
}

void textString::vApplyStyle(const bGraphicsRef& g) {
    plat::require(g);
    if (tStyle) tStyle->applyTo(g);
    lastH = g->textHeight();
    lastA = g->textAscent();
}

int textString::vChar2Loc(const plat::GraphicsRef& graphics, int n) {
    bGraphicsRef g = graphics ? std::make_shared<bGraphics>(graphics) : textUtils::bGraphicsHelper();
    if (tStyle) tStyle->applyTo(g);
    lastSUBW = g->stringWidth(plat::Left(tData, n), false);
    return plat::toInt32(lastSUBW);
}

int textString::vLoc2Char(const bGraphicsRef& g, double x, int start, int count, bool nearest, bool apply) {
    int len = length();
    if (start < 1 || start > len) {
        lastSUBW = 0;
        lastTSUB.clear();
        return 0;
    }
    if (!g) return 0;
    if (apply && tStyle) tStyle->applyTo(g);
    std::string part = (start == 1 && isPageBreak()) ? plat::Mid(tData, 2, count - 1) : plat::Mid(tData, start, count);
    const int m = plat::Len(part);
    // Byte offsets of every prefix, so that each measure takes a view.
    std::vector<size_t> at(size_t(m) + 1, 0);
    {
        int k = 0;
        for (size_t b = 0; b < part.size(); ++b)
            if ((static_cast<unsigned char>(part[b]) & 0xC0) != 0x80) at[size_t(k++)] = b;
        at[size_t(m)] = part.size();
    }
    auto prefix = [&](int k) { return part.substr(0, at[size_t(k)]); };
    auto w = [&](int k) { return k <= 0 ? 0.0 : g->stringWidth(prefix(k), false); };

    const double wn = g->stringWidth("n", false);
    double est = wn > 0 ? x / wn : (x > 0 ? double(m) : 0.0);
    int k = plat::toInt32(std::max(0.0, std::min(double(m), est)));
    double width = 0, next = 0;
    if (k > 0) {
        width = w(k);
        if (x > width) {
            if (k < m && wn * m < x) {
                k = m;
                width = w(m);
            } else {
                double stepD = wn > 0 ? std::max(1.0, (x - width) / wn) : double(m);
                int step = plat::toInt32(std::min(double(m), stepD));
                while (!(x < width || k == m)) {
                    if (cancelled()) {
                        lastSUBW = width;
                        lastTSUB = prefix(k);
                        return k;
                    }
                    k = std::min(m, k + step);
                    width = w(k);
                }
            }
        }
        while (!(k == 0 || width < x)) {
            if (cancelled()) {
                lastSUBW = width;
                lastTSUB = prefix(k);
                return k;
            }
            next = width;
            --k;
            width = w(k);
        }
    }
    lastSUBW = width;
    lastTSUB = prefix(k);
    if (nearest && next > 0 && next - x < x - width) {
        ++k;
        lastTSUB = prefix(k);
        lastSUBW = next;
    }
    return k + 1;
}

void textString::vDraw(const bGraphicsRef& g, double x, double y, int start, int count, bool apply) {
    plat::require(g);
    if (apply && tStyle) tStyle->applyTo(g);
    int len = length();
    if (start <= 1 && count >= len) lastTSUB = isPageBreak() ? tData.substr(1) : tData;
    else lastTSUB = plat::Mid(tData, start, count);
    lastSUBW = g->stringWidth(lastTSUB, false);
    g->drawString(lastTSUB, x, y, -999);
}

void textString::vDraw(const bGraphicsRef& g, double x, double y, bool apply) {
    plat::require(g);
    if (apply && tStyle) tStyle->applyTo(g);
    lastTSUB = isPageBreak() ? tData.substr(1) : tData;
    lastSUBW = lastW = g->stringWidth(lastTSUB, false);
    g->drawString(lastTSUB, x, y, -999);
}

// ---- trace -------------------------------------------------------------------

std::string textString::toStr() const {
    return "[" + tData + "] .. " + (tStyle ? tStyle->toStr() : std::string("<?? no style ?" "?>"));
}

void textString::dump(const std::string& prefix) const {
    if (isPageBreak()) trace::put(prefix + "***pagebreak***");
    trace::put(prefix + "(" + plat::Str(length()) + ") " + toStr());
}
