// Rectangles, ovals, lines, polygons, points, pixels and the halo of the
// drawing surface, mapped from world units to pixels.
#include <algorithm>

#include "foundation/bGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/gfx/Graphics.h"
#include "platform/core/Numbers.h"

namespace {

// A stroke thinner than one pixel is drawn in a lightened fore colour; the
// caller's colour comes back once the stroke is drawn, so that a second thin
// stroke is not lightened twice.
class ThinPenColour {
public:
    // The colour is read here, so the guard has to be built before adjustTinyPen gets a chance to
    // change it. Whether to restore is also fixed here: a pen of 0.6 pixels restores, a pen of
    // exactly 1 does not.
    ThinPenColour(plat::Graphics& g, double pixels) : g_(g), keep_(g.ForeColor()), active_(pixels < 1) {}
    ~ThinPenColour() {
        if (active_) g_.setForeColor(keep_);
    }

private:
    plat::Graphics& g_;
    plat::Color keep_;
    bool active_;
};

// Rectangles and ovals are cut to the band from 50 pixels above to 50 pixels
// below the surface; false when nothing of at least one pixel is left.
bool clipToBand(double& Y, double& H, int32_t S) {
    // Y and H are pixel values changed in place. With S = 600, Y = -80 and H = 100 the top cut is
    // 30, giving Y = -50 and H = 70. Horizontal extent is not cut at all.
    if (Y + H < -50 || Y > S + 50) return false;
    if (Y < -50) {
        double N = -50 - Y;
        Y += std::min(H, N);
        H = std::max(0.0, H - N);
    }
    // Works on the values left by the top cut, so a shape crossing both limits keeps the whole
    // band: for S = 600, Y = -80 and H = 800 become -50 and 770, then H drops to 700.
    if (Y + H > S + 50) H = std::max(0.0, H - (Y + H - (S + 50)));
    return H >= 1;
}

}  // namespace

void bGraphics::drawRect(double x, double y, double w, double h, bool oval) {
    if (!g) return;
    const double zz = z();
    double X = x * zz + sx(), Y = y * zz + sy(), W = w * zz, H = h * zz;
    const double pen = penWidth * zz;
    // The destructor also runs on the early return below, so the caller's colour comes back even
    // when nothing is drawn.
    ThinPenColour restore(*g, pen);
    adjustTinyPen(pen);
    // The edge made by a cut lies 50 pixels outside the surface, so a tall rectangle shows no
    // false border where it was shortened.
    if (!clipToBand(Y, H, height())) return;
    const int32_t rx = plat::RoundInt(X), ry = plat::RoundInt(Y), rw = plat::RoundInt(W), rh = plat::RoundInt(H);
    if (oval) g->DrawOval(rx, ry, rw, rh);
    else g->DrawRect(rx, ry, rw, rh);
}

void bGraphics::fillRect(double x, double y, double w, double h, bool oval) {
    if (!g) return;
    const double zz = z();
    double X = x * zz + sx(), Y = y * zz + sy(), W = w * zz, H = h * zz;
    // Filling uses no pen, so neither the colour guard nor adjustTinyPen is needed.
    if (!clipToBand(Y, H, height())) return;
    const int32_t rx = plat::RoundInt(X), ry = plat::RoundInt(Y), rw = plat::RoundInt(W), rh = plat::RoundInt(H);
    if (oval) g->FillOval(rx, ry, rw, rh);
    else g->FillRect(rx, ry, rw, rh);
}

void bGraphics::drawRect(const bRectRef& r) {
    plat::require(r);
    drawRect(r->x(), r->y(), r->w(), r->h(), false);
}
void bGraphics::fillRect(const bRectRef& r) {
    // An absent rectangle raises even when there is nothing to draw on. One reset by bRect::empty
    // has height 0 and is dropped by clipToBand.
    plat::require(r);
    fillRect(r->x(), r->y(), r->w(), r->h(), false);
}

void bGraphics::clearRect(double x, double y, double w, double h) {
    // The fore colour is not put back here, so code drawing afterwards has to choose its own.
    setForeColor(plat::Color(255, 255, 255));
    fillRect(x, y, w, h, false);
}
void bGraphics::clearRect(const bRectRef& r) {
    plat::require(r);
    clearRect(r->x(), r->y(), r->w(), r->h());
}

void bGraphics::drawLine(double x1, double y1, double x2, double y2) {
    if (!g) return;
    const double zz = z();
    const int32_t X1 = plat::RoundInt(x1 * zz + sx()), Y1 = plat::RoundInt(y1 * zz + sy());
    const int32_t X2 = plat::RoundInt(x2 * zz + sx()), Y2 = plat::RoundInt(y2 * zz + sy());
    const double p = penWidth * zz;
    ThinPenColour restore(*g, p);
    const int32_t pen = plat::RoundInt(adjustTinyPen(p));
    if (pen <= 1) {
        g->DrawLine(X1, Y1, X2, Y2);
    } else {
        // Thick lines are moved up and left by half the pen to centre the stroke on the requested
        // coordinates: a pen of 4 turns x = 100 into 98.
        const int32_t d = plat::RoundInt(pen / 2.0);
        g->DrawLine(X1 - d, Y1 - d, X2 - d, Y2 - d);
    }
}

void bGraphics::precalcPolygon(const bPolygon& points, double stamp) {
    if (c) {
        const double zz = c->z;
        if (pix.empty()) pix.push_back(0);
        // Cuts the buffer back to the placeholder at index 0; coordinates start at 1, x on odd and
        // y on even indexes.
        pix.resize(1);
        for (size_t i = 1; i + 1 < points.size(); i += 2) {
            const int32_t px = plat::RoundInt(points[i] * zz + c->sx);
            const int32_t py = plat::RoundInt(points[i + 1] * zz + c->sy);
            // Drops a point that rounds to the same pixel as the one before it: at zoom 0.1
            // without offset, (100, 50) and (102, 51) both give (10, 5). The size test comes first
            // because the first point has no predecessor to look back at.
            if (pix.size() > 1 && pix[pix.size() - 2] == px && pix.back() == py) continue;
            pix.push_back(px);
            pix.push_back(py);
        }
    } else {
        // Without c the values are taken as pixels already: they are only rounded, and repeated
        // points stay.
        pix.resize(points.size());
        for (size_t i = 1; i < points.size(); ++i) pix[i] = plat::RoundInt(points[i]);
    }
    lastStamp = stamp;
}

void bGraphics::drawPolygon(const bPolygon& points, double stamp) {
    if (!g) return;
    precalcPolygon(points, stamp);
    drawPolygonDirect(pix);
}

void bGraphics::fillPolygon(const bPolygon& points, double stamp) {
    if (!g) return;
    precalcPolygon(points, stamp);
    g->FillPolygon(pix);
}

void bGraphics::drawPolygonDirect(const bPixPolygon& p) {
    if (!g) return;
    const double pen = penWidth * z();
    ThinPenColour restore(*g, pen);
    const double w = adjustTinyPen(pen);
    if (w == 0) return;
    const int32_t d = plat::RoundInt(w / 2 - 1);
    // Joins neighbouring points only, so an outline closes just when its first point is repeated
    // at the end. Two points occupy indexes 1 to 4 and give one segment.
    for (size_t i = 1; i + 3 < p.size(); i += 2) g->DrawLine(p[i] - d, p[i + 1] - d, p[i + 2] - d, p[i + 3] - d);
}

void bGraphics::fillPolygonDirect(const bPixPolygon& points) {
    if (g) g->FillPolygon(points);
}

void bGraphics::setDrawPoint(double x, double y, plat::Color colour) {
    if (!g) return;
    g->setForeColor(colour);
    if (c) {
        // The dot grows with the zoom but never falls below one pixel: 3 by 3 at zoom 3, 1 by 1 at
        // zoom 0.5.
        const int32_t s = plat::RoundInt(std::max(1.0, c->z));
        g->FillRect(plat::RoundInt(x * c->z + c->sx), plat::RoundInt(y * c->z + c->sy), s, s);
    } else {
        g->FillRect(plat::toInt32(x), plat::toInt32(y), 1, 1);
    }
}

void bGraphics::setPixel(int32_t x, int32_t y, plat::Color colour) {
    if (x < 1) return;
    plat::require(g);
    // Valid positions run from 1 to Width - 1 and 1 to Height - 1; others are ignored without an
    // error.
    if (x >= g->Width() || y < 1 || y >= g->Height()) return;
    g->setPixel(x, y, colour);
}

plat::Color bGraphics::pixel(int32_t x, int32_t y) const {
    if (x < 1) return plat::Color();
    plat::require(g);
    // Outside that range the answer is a default colour, which a caller cannot tell from a real
    // pixel of the same colour.
    if (x >= g->Width() || y < 1 || y >= g->Height()) return plat::Color();
    return g->Pixel(x, y);
}

void bGraphics::drawHalo(double x, double y, double w, double h, int32_t pen, plat::Color outer, plat::Color inner) {
    if (!g) return;
    const double zz = z();
    const int32_t X = plat::RoundInt(x * zz + sx()), Y = plat::RoundInt(y * zz + sy());
    const int32_t W = plat::RoundInt(w * zz), H = plat::RoundInt(h * zz);
    // The wider outer stroke must come first, or it would cover the inner one. The pen is in
    // pixels and does not follow the zoom; the inner colour and pen size stay set on g.
    g->setForeColor(outer);
    g->setPenWidth(pen + 2);
    g->setPenHeight(pen + 2);
    g->DrawRect(X, Y, W, H);
    g->setForeColor(inner);
    g->setPenWidth(pen);
    g->setPenHeight(pen);
    g->DrawRect(X, Y, W, H);
}
