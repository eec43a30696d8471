/*
 * Flattens a line of Bezier vertices into a polygon of plain coordinates. adjust writes turned and
 * scaled copies to lineTemp, leaving line alone, then walks neighbouring pairs, adding straight
 * ends directly and curves through calcCurve. Index 0 of the polygon is a placeholder, followed by
 * x on odd and y on even indexes, the layout bGraphics::precalcPolygon reads. moveTo shifts only
 * the polygon, so the next adjust discards that shift.
 */
#include "foundation/bShape.h"

#include <algorithm>

#include "foundation/beziers.h"
#include "foundation/trace.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"

void bShape::adjust(double angle, double scale, int32_t steps) {
    lineTemp.clear();
    polygon.clear();
    polygon.push_back(0.0);
    if (line.empty()) return;
    auto turned = [&](double x, double y) {
        auto p = bPoint::make();
        beziers::rotate(p, x, y, angle);
        p->x *= scale;
        p->y *= scale;
        return p;
    };
    for (const bPointplexRef& v : line) {
        plat::require(v);
        bPointRef at = turned(v->pt->x, v->pt->y);
        auto copy = bPointplex::make(at->x, at->y);
        if (v->h1) {
            bPointRef h = turned(v->h1->x, v->h1->y);
            copy->setH1(h->x, h->y);
        }
        if (v->h2) {
            bPointRef h = turned(v->h2->x, v->h2->y);
            copy->setH2(h->x, h->y);
        }
        lineTemp.push_back(copy);
    }
    // One handle on either side is enough to bend a segment; calcCurve takes the vertex itself for
    // a missing one.
    auto curved = [&](size_t i) { return lineTemp[i]->h2 || lineTemp[i + 1]->h1; };
    // The early return for an empty line keeps this subtraction from wrapping around. A single
    // vertex gives no segments and leaves only the placeholder.
    const size_t n = lineTemp.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const bPointplexRef& a = lineTemp[i];
        const bPointplexRef& b = lineTemp[i + 1];
        if (curved(i)) {
            // A following curve adds this end point as its own start, so it is left out here to
            // avoid a duplicate. Testing for the last segment first keeps curved from reading past
            // the end.
            const bool close = i == n - 1 || !curved(i + 1);
            calcCurve(a, b, double(steps), close);
        } else {
            // Later segments find their start already added by the one before.
            if (i == 0) addpoly(*a->pt);
            addpoly(*b->pt);
        }
    }
}

void bShape::adjust() { adjust(0, 1, beziers::BEZIER_RESOLUTION()); }
void bShape::adjust(double angle) { adjust(angle, 1, beziers::BEZIER_RESOLUTION()); }
void bShape::adjust(double angle, double scale) { adjust(angle, scale, beziers::BEZIER_RESOLUTION()); }

void bShape::empty() {
    line.clear();
    polygon.clear();
}

void bShape::calcCurve(const bPointplexRef& p1, const bPointplexRef& p2, double steps, bool close) {
    plat::require(p1);
    plat::require(p2);
    addpoly(*p1->pt);
    const bPoint P0 = *p1->pt, P1 = *p1->valH2(), P2 = *p2->valH1(), P3 = *p2->pt;
    // Whole part of steps - 1, bounded so a wild resolution cannot run away.
    const int64_t inner = plat::toInt64(std::min(steps - 1, 1e6));
    // With 4 steps, t takes 0.25, 0.5 and 0.75 between the end points. With 1 step there are no
    // inner points and the curve becomes a straight chord.
    const double delta = 1.0 / steps;
    double t = 0;
    for (int64_t k = 0; k < inner; ++k) {
        t += delta;
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        polygon.push_back(a * P0.x + b * P1.x + c * P2.x + d * P3.x);
        polygon.push_back(a * P0.y + b * P1.y + c * P2.y + d * P3.y);
    }
    if (close) addpoly(P3);
}

void bShape::append(const bPointplexRef& vertex) { line.push_back(plat::require(vertex)); }

void bShape::addpoly(const bPoint& p) {
    polygon.push_back(p.x);
    polygon.push_back(p.y);
}

void bShape::moveTo(double dx, double dy) {
    // Starts at 1 to leave the placeholder alone; an emptied polygon, which lacks even that, is
    // skipped.
    for (size_t i = 1; i < polygon.size(); ++i) polygon[i] += (i % 2 == 1) ? dx : dy;
}

void bShape::pointDraw(const std::shared_ptr<bGraphics>& g) {
    for (const bPointplexRef& v : line) v->pointDraw(g);
}

// Neither adjust nor moveTo renews the stamp.
void bShape::stamp() { privStamp = plat::Microseconds(); }
double bShape::stamp() const { return privStamp; }

void bShape::dump() const {
    trace::put("polygon");
    std::string xs = "x:", ys = "y:";
    for (size_t i = 1; i < polygon.size(); ++i) (i % 2 == 1 ? xs : ys) += plat::Str(polygon[i]) + "   ";
    trace::put(xs);
    trace::put(ys);
    trace::put("");
}

void bShape::dumpLine() const {
    trace::put("The line of the shape ITSELF");
    std::string s;
    for (const bPointplexRef& v : line) s += v->toStr();
    trace::put(s);
    trace::put("");
}
