// Text settings, drawing and measuring on the drawing surface. The framework
// works in whole pixel sizes: the world size is turned into a pixel size at
// the zoom, and measures are turned back into world units. At pixel sizes of
// 4 or less the text is greeked: a bar of the text's extent.
#include <algorithm>

#include "foundation/bGraphics.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

namespace {

constexpr int32_t kGreekedSize = 4;

int32_t wholeSize(double size) { return plat::toInt32(plat::Floor(size)); }

}  // namespace

// The pixel size at which text is drawn.
static int32_t drawnSize(const bGraphics& s) {
    return s.Context() ? wholeSize(s.z() * s.privTextSize) : wholeSize(s.privTextSize);
}

// The vertical band text is drawn in: the page's content band when printing.
static void textBand(const bGraphics& s, double& T, double& U) {
    if (s.forPrinting) {
        T = s.printWorldHeaderHeight * s.z();
        U = T + s.printWorldContentHeight * s.z();
    } else {
        T = 0;
        U = s.height();
    }
}

void bGraphics::setTextFont(const std::string& name) {
    if (g) g->setTextFont(name);
}
void bGraphics::setBold(bool v) {
    if (g) g->setBold(v);
}
void bGraphics::setItalic(bool v) {
    if (g) g->setItalic(v);
}
void bGraphics::setUnderline(bool v) {
    if (g) g->setUnderline(v);
}

void bGraphics::setTextSize(double size) {
    privTextSize = size;
    if (g) g->setTextSize(wholeSize(size));
}

void bGraphics::textSettings(const std::string& font, double size, bool bold, bool italic, bool underline) {
    if (!g) return;
    g->setTextFont(font);
    textSettings(size, bold, italic, underline);
}

void bGraphics::textSettings(double size, bool bold, bool italic, bool underline) {
    if (!g) return;
    privTextSize = size;
    g->setTextSize(wholeSize(size));
    g->setBold(bold);
    g->setItalic(italic);
    g->setUnderline(underline);
}

void bGraphics::textSettings(const bTextFaceRef& face) {
    if (!g) return;
    if (face) textSettings(face->tFont, face->tSize, face->tBold, face->tItalic, face->tUnderline);
    else textSettings("Verdana", 12, false, false, false);
}

void bGraphics::drawString(const std::string& text, double x, double y, double wrap) {
    if (!g) return;
    const double zz = z();
    const double X = x * zz + sx(), Y = y * zz + sy();
    double T, U;
    textBand(*this, T, U);
    const int32_t u = drawnSize(*this);
    if (u > kGreekedSize) {
        g->setTextSize(u);
        const double th = g->TextHeight(), ta = g->TextAscent();
        const double top = Y - ta;
        if (top + th < T || top > U) return;
        g->DrawString(text, plat::RoundInt(X), plat::RoundInt(Y), wrap == -999 ? 0 : plat::RoundInt(wrap * zz));
        return;
    }
    if (text.empty() || plat::Asc(text) <= 32) return;
    g->setTextSize(wholeSize(privTextSize));
    const double sw = zz * g->StringWidth(text);
    const double th = zz * g->TextHeight(), ta = zz * g->TextAscent();
    const double top = Y - ta;
    if (top + th < T || top > U) return;
    g->FillRect(plat::RoundInt(X), plat::RoundInt(top), std::max(1, plat::RoundInt(sw) - 1), plat::RoundInt(th));
}

void bGraphics::drawStringCropped(const std::string& text, double x, double y, double w, double h) {
    if (!g || text.empty()) return;
    const double zz = z();
    const double X = x * zz + sx(), Y = y * zz + sy();
    const int32_t px = plat::RoundInt(X), py = plat::RoundInt(Y);
    const int32_t C = wholeSize(w * zz), D = wholeSize(h * zz);
    const int32_t u = drawnSize(*this);
    if (u <= kGreekedSize) {
        g->setTextSize(wholeSize(privTextSize));
        const double ta = zz * g->TextAscent();
        g->FillRect(px, plat::RoundInt(Y - ta), std::max(1, C - 1), D);
        return;
    }
    g->setTextSize(u);
    const int32_t len = plat::Len(text);
    double f = g->StringWidth("n");
    if (f <= 0) f = 1;
    auto widthOf = [&](int32_t n) { return g->StringWidth(plat::Left(text, n)); };
    int32_t n = plat::toInt32(std::max(0.0, std::min(double(len), C / f)));
    if (n == 0) return;
    double L = widthOf(n);
    if (L < C) {
        if (n < len && len * f < C) {
            n = len;
            L = widthOf(n);
        } else {
            const int32_t step = plat::toInt32(std::max(1.0, (C - L) / f));
            while (L <= C && n < len) {
                n = std::min(len, n + step);
                L = widthOf(n);
            }
        }
    }
    while (n > 0 && L >= C) {
        --n;
        if (n == 0) return;
        L = widthOf(n);
    }
    g->DrawString(plat::Left(text, n), px, py, 0);
}

// At a zoom where the zoomed size would be greeked (down to 0, which the
// framework could not even measure), the text is measured at its world size:
// that width already is in world units and matches the greeked bar drawn.
double bGraphics::stringWidth(const std::string& text, bool) {
    if (!g) return 0;
    const std::string s = (!text.empty() && text[0] == '\f') ? text.substr(1) : text;
    const double zz = z();
    double w;
    const int32_t u = wholeSize(zz * privTextSize);
    if (c && zz != 1 && u > kGreekedSize) {
        g->setTextSize(u);
        w = g->StringWidth(s) / zz;
    } else {
        g->setTextSize(wholeSize(privTextSize));
        w = g->StringWidth(s);
    }
    stringWidthPlain = stringWidthZed = w;
    return w;
}

double bGraphics::lastStringWidth(bool zed) const { return zed ? stringWidthZed : stringWidthPlain; }

double bGraphics::stringHeight(const std::string& text, double wrap) {
    if (!g) return 0;
    const double zz = z();
    const int32_t u = wholeSize(zz * privTextSize);
    if (c && zz != 1 && u > kGreekedSize) {
        g->setTextSize(u);
        return g->StringHeight(text, plat::toInt32(wrap * zz)) / zz;
    }
    g->setTextSize(wholeSize(privTextSize));
    return g->StringHeight(text, plat::toInt32(wrap));
}

double bGraphics::textAscent() const {
    if (!g) return 0;
    g->setTextSize(wholeSize(privTextSize));
    return g->TextAscent();
}

double bGraphics::textHeight() const {
    if (!g) return 0;
    g->setTextSize(wholeSize(privTextSize));
    return g->TextHeight();
}
