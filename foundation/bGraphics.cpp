// Binding, colour, pen, visibility and print pages of the drawing surface.
#include "foundation/bGraphics.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"

bGraphics::bGraphics() { init(); }
bGraphics::bGraphics(plat::GraphicsRef graphics) : g(std::move(graphics)) { init(); }
bGraphics::bGraphics(plat::GraphicsRef graphics, bGContextRef transform) : g(std::move(graphics)), c(std::move(transform)) {
    init();
}
bGraphics::bGraphics(const bGraphicsRef& other, bGContextRef transform) : c(std::move(transform)) {
    g = plat::require(other)->g;
    init();
}

// Runs from the constructors, where a subclass override is not reached yet. It leaves g, c and the
// trick sizes alone.
void bGraphics::init() {
    penWidth = penHeight = 1.0;
    privTextSize = 12.0;
    printCurpage = printTotpages = 1;
    backColor = plat::Color(255, 255, 255);
}

void bGraphics::use(const bGraphicsRef& other, bGContextRef transform) {
    // An absent source unbinds the surface here, whereas the constructor taking another bGraphics
    // raises.
    g = other ? other->g : nullptr;
    c = std::move(transform);
}
void bGraphics::use(const plat::PictureRef& picture, bGContextRef transform) {
    g = picture ? picture->Graphics() : nullptr;
    c = std::move(transform);
}
void bGraphics::use(plat::GraphicsRef graphics, bGContextRef transform) {
    g = std::move(graphics);
    c = std::move(transform);
}
void bGraphics::useGraphics(plat::GraphicsRef graphics) { g = std::move(graphics); }
void bGraphics::useContext(bGContextRef transform) { c = std::move(transform); }
void bGraphics::useNil() { g = nullptr; }

int32_t bGraphics::width() const {
    if (trickWidth != 0) return trickWidth;
    return g ? g->Width() : 0;
}
int32_t bGraphics::height() const {
    if (trickHeight != 0) return trickHeight;
    return g ? g->Height() : 0;
}

void bGraphics::setForeColor(plat::Color colour) {
    if (g) g->setForeColor(colour);
}
plat::Color bGraphics::foreColor() const { return g ? g->ForeColor() : plat::Color(); }
void bGraphics::setPen(double w) { penWidth = penHeight = w; }

// Imitates pens thinner than a pixel with a one-pixel pen in a paler colour. Black at p = 0.25 has
// value 0, so v becomes 0 + 1 * 0.75 = 0.75, a light grey. The paler colour stays set on g
// afterwards, and p is returned unrounded.
double bGraphics::adjustTinyPen(double p) {
    if (!g) return p;
    int32_t n = plat::RoundInt(p);
    if (p < 1) {
        plat::Color fc = g->ForeColor();
        double s = std::max(0.0, p * fc.saturation());
        double v = std::min(1.0, fc.value() + (1 - fc.value()) * (1 - p));
        g->setForeColor(plat::HSV(fc.hue(), s, v));
        n = 1;
    }
    g->setPenWidth(n);
    g->setPenHeight(n);
    return p;
}

bool bGraphics::inView(double x, double y, double w, double h) const {
    const double zz = z();
    // The box is compared in pixels: with zoom 2 and sx 10, x 5 and w 20 span 20 to 60. The tests
    // are strict, so a box that only touches an edge counts as visible.
    const double X = x * zz + sx(), Y = y * zz + sy();
    const double R = X + w * zz, B = Y + h * zz;
    double T = 0, U = height();
    if (forPrinting) {
        // In print only the content band below the header counts: header 50 and content 700 at
        // zoom 0.5 give T = 25 and U = 375.
        T = printWorldHeaderHeight * zz;
        U = T + printWorldContentHeight * zz;
    }
    if (R < 0 || X > width() || B < T || Y > U) return false;
    // A clipped surface (a redraw of part of a canvas): only what meets one
    // of its rectangles is drawn.
    if (!forPrinting && g && g->Clipped()) {
        // Clip rectangles are in the same pixels as X, Y, R and B. An empty list makes nothing
        // visible.
        for (const plat::Graphics::ClipRect& r : g->ClipRects())
            if (!(R < r.x || X > r.x + r.w || B < r.y || Y > r.y + r.h)) return true;
        return false;
    }
    return true;
}
bool bGraphics::inView(const bRectRef& r) const {
    plat::require(r);
    return inView(r->x(), r->y(), r->w(), r->h());
}

void bGraphics::openPage() {
    // The page break waits until another page is opened, so closing the last page adds no blank
    // one. Without a surface the flag stays pending.
    if (g && aPrintPageNeedsFlushing) {
        g->NextPage();
        aPrintPageNeedsFlushing = false;
    }
}
void bGraphics::closePage() { aPrintPageNeedsFlushing = true; }
void bGraphics::nextPage() {
    closePage();
    openPage();
}
// nextPage leaves printCurpage alone, so the page count is advanced by this separate call.
void bGraphics::incrementPage(bool dontIncrement) {
    if (!dontIncrement) ++printCurpage;
}
