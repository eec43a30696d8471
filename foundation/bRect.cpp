/*
 * Maintains a rectangle as two shared points plus an undefined flag. A running union starts
 * undefined: the first point or rectangle added sets the position, and later ones push the edges
 * outward through addXY. Sizes may turn negative through the plain setters or setCorner, so the
 * containment and intersection tests call normalize first. The origin and size may be a caller's
 * own objects, in which case changes made here show there too.
 */
#include "foundation/bRect.h"

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

bRect::bRect() : unDef(true), xy(bPoint::make()), wh(bPoint::make()) {}

bRect::bRect(double px, double py, double pw, double ph)
    : unDef(false), xy(bPoint::make(px, py)), wh(bPoint::make(pw, ph)) {
    normalize();
}

bRect::bRect(const bPointRef& origin, const bPointRef& size) { encapsulate(origin, size); }

void bRect::encapsulate(const bPointRef& origin, const bPointRef& size) {
    unDef = !origin || !size;
    xy = origin ? origin : bPoint::make();
    wh = size ? size : bPoint::make();
    // This may alter the caller's points: origin (10, 0) with size (-4, 5) becomes (6, 0) with (4,
    // 5).
    normalize();
}

void bRect::becomes(const bRectRef& other) {
    if (!other) return;
    unDef = other->unDef;
    xy->becomes(other->xy->x, other->xy->y);
    wh->becomes(other->wh->x, other->wh->y);
    normalize();
}

void bRect::becomes(const bPointRef& origin, const bPointRef& size) {
    unDef = !origin || !size;
    // Present values are copied into the points already held; for an absent one a new point is
    // attached, so whoever shares the old point sees no change to it.
    if (origin) xy->becomes(origin->x, origin->y);
    else xy = bPoint::make();
    if (size) wh->becomes(size->x, size->y);
    else wh = bPoint::make();
    normalize();
}

void bRect::becomes(double px, double py, double pw, double ph) {
    unDef = false;
    xy->becomes(px, py);
    wh->becomes(pw, ph);
}

void bRect::empty() {
    unDef = true;
    xy->becomes(0, 0);
    wh->becomes(0, 0);
}

void bRect::normalize() {
    if (unDef) return;
    if (wh->x < 0) {
        // The origin moves while the width is still negative; flipping the sign first would shift
        // it the wrong way.
        xy->x += wh->x;
        wh->x = -wh->x;
    }
    if (wh->y < 0) {
        xy->y += wh->y;
        wh->y = -wh->y;
    }
}

void bRect::addXY(double px, double py) {
    if (unDef) {
        xy->becomes(px, py);
        wh->becomes(0, 0);
        unDef = false;
        return;
    }
    // The far edges are taken before anything moves, so they stay put when the near edge does: x =
    // 10 and width 5 extended to px = 7 give x = 7 and width 8. The size must not be negative on
    // entry.
    double right = xy->x + wh->x, bottom = xy->y + wh->y;
    if (px < xy->x) {
        wh->x = right - px;
        xy->x = px;
    } else if (px > right) {
        wh->x = px - xy->x;
    }
    if (py < xy->y) {
        wh->y = bottom - py;
        xy->y = py;
    } else if (py > bottom) {
        wh->y = py - xy->y;
    }
}

void bRect::addPoint(const bPointRef& p) {
    if (!p) return;
    addXY(p->x, p->y);
}

void bRect::addPtDim(const bPointRef& p, const bPointRef& size) {
    if (!p) return;
    addPoint(p);
    plat::require(size);
    addXY(p->x + size->x, p->y + size->y);
}

void bRect::addRect(const bRectRef& other) {
    if (!other) return;
    double ox = other->x(), oy = other->y(), ow = other->w(), oh = other->h();
    if (unDef) {
        unDef = false;
        xy->becomes(ox, oy);
        wh->becomes(ow, oh);
        normalize();
        return;
    }
    // Two opposite corners are enough to cover an axis-aligned rectangle.
    addXY(ox, oy);
    addXY(ox + ow, oy + oh);
}

void bRect::inflateXY(double dx, double dy) {
    // Half of the change goes to each side, so the centre stays. Shrinking past zero flips the
    // size back: x = 10, width 20 and dx = -30 give x = 25, width -10, then x = 15, width 10.
    xy->x -= dx / 2;
    xy->y -= dy / 2;
    wh->x += dx;
    wh->y += dy;
    normalize();
}

void bRect::moveXY(double dx, double dy) {
    xy->x += dx;
    xy->y += dy;
}

bool bRect::contains(double px, double py) {
    normalize();
    double dx = px - xy->x, dy = py - xy->y;
    return !(dx < 0 || dy < 0 || dx > wh->x || dy > wh->y);
}

bool bRect::contains(const bPointRef& p) {
    plat::require(p);
    return contains(p->x, p->y);
}

bool bRect::contains(const bRectRef& other) {
    if (!other) return false;
    normalize();
    other->normalize();
    return contains(other->x(), other->y()) && contains(other->x() + other->w(), other->y() + other->h());
}

bool bRect::intersects(const bRectRef& other) {
    if (!other) return false;
    normalize();
    other->normalize();
    // Touching counts: spans 0 to 10 and 10 to 20 intersect.
    return other->x() + other->w() >= x() && x() + w() >= other->x() && other->y() + other->h() >= y() &&
           y() + h() >= other->y();
}

bPointRef bRect::center(bPointRef p) const {
    if (!p) p = bPoint::make();
    p->becomes(centerX(), centerY());
    return p;
}

void bRect::setCenter(const bPointRef& p) {
    plat::require(p);
    xy->x = p->x - w() / 2;
    xy->y = p->y - h() / 2;
}

bPointRef bRect::corner(int n, bPointRef p) const {
    // An unknown corner number leaves a passed point as it was, or answers a new (0, 0).
    if (n < 0 || n > 3) return p ? p : bPoint::make();
    if (!p) p = bPoint::make();
    switch (n) {
        case 0: p->becomes(x(), y()); break;
        case 1: p->becomes(x() + w(), y()); break;
        case 2: p->becomes(x() + w(), y() + h()); break;
        default: p->becomes(x(), y() + h()); break;
    }
    return p;
}

void bRect::setCorner(int n, const bPointRef& p) {
    if (!p) return;
    // The opposite edges are noted before the origin is overwritten, which keeps them fixed. The
    // result is not normalised, so a corner dragged past its opposite leaves a negative size.
    double right = x() + w(), bottom = y() + h();
    switch (n) {
        case 0:
            xy->becomes(p->x, p->y);
            wh->becomes(right - p->x, bottom - p->y);
            break;
        case 1:
            xy->y = p->y;
            wh->becomes(p->x - x(), bottom - p->y);
            break;
        case 2: wh->becomes(p->x - x(), p->y - y()); break;
        case 3:
            xy->x = p->x;
            wh->becomes(right - p->x, p->y - y());
            break;
        default: wh->becomes(0, 0); break;
    }
}

void bRect::setCornerLimit(int n, double minW, double minH, const bPointRef& p) {
    if (!p) return;
    double right = x() + w(), bottom = y() + h();
    setCorner(n, p);
    if (n < 0 || n > 3) return;
    // Also catches negative widths. For corners on the left, the origin is recomputed from the old
    // right edge: with x = 10, width 20, minW = 5 and corner 0 dragged to 28, width 2 becomes 5
    // and x becomes 25.
    if (w() < minW) {
        wh->x = minW;
        if (n == 0 || n == 3) xy->x = right - minW;
    }
    if (h() < minH) {
        wh->y = minH;
        if (n == 0 || n == 1) xy->y = bottom - minH;
    }
}

bPointRef bRect::regPt(bPointRef p) const {
    // Without a registration point the argument comes back untouched, which is null when none was
    // passed.
    if (!reg) return p;
    if (!p) p = bPoint::make();
    p->becomes(reg->x, reg->y);
    return p;
}

void bRect::setRegPt(const bPointRef& p) {
    plat::require(p);
    if (!reg) reg = bPoint::make();
    // The origin shifts against the offset so that loc stays in place: origin 10 with offset 2
    // changed to 5 gives origin 7, and both sum to 12. A first call counts as coming from offset
    // 0.
    xy->x += reg->x - p->x;
    xy->y += reg->y - p->y;
    reg = bPoint::copyOf(p);
}

bPointRef bRect::loc(bPointRef p) const {
    if (!reg) return p;
    if (!p) p = bPoint::make();
    p->becomes(xy->x + reg->x, xy->y + reg->y);
    return p;
}

void bRect::setLoc(const bPointRef& p) {
    plat::require(p);
    if (!reg) xy->becomes(p->x, p->y);
    else xy->becomes(p->x - reg->x, p->y - reg->y);
}

std::string bRect::toStr() const {
    if (unDef) return "[ rect is undefined? ]";
    return "[xy:" + plat::Str(x()) + "," + plat::Str(y()) + " wh:" + plat::Str(w()) + "," + plat::Str(h()) + "]";
}
