/*
 * Keeps a vertex and its handles consistent while they are set, copied, moved and drawn. A null h1
 * or h2 means no handle, so the setters first attach the stash point and then write into it.
 * Copying another vertex goes through these setters, so the two never come to share a handle
 * object by it.
 */
#include "foundation/bPointplex.h"

#include "foundation/bGraphics.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

bPointplex::bPointplex(const bPointRef& p) : bPoint(plat::require(p)->x, p->y) {}

void bPointplex::setH1(double hx, double hy) {
    if (!h1) h1 = hideH1;
    h1->x = hx;
    h1->y = hy;
}

void bPointplex::setH2(double hx, double hy) {
    if (!h2) h2 = hideH2;
    h2->x = hx;
    h2->y = hy;
}

// Falling back on the vertex lets curve code use four control points without testing for handles.
// The pointer is borrowed and must not outlive the vertex.
bPoint* bPointplex::valH1() { return h1 ? h1.get() : this; }
bPoint* bPointplex::valH2() { return h2 ? h2.get() : this; }

void bPointplex::becomes(const bPointplexRef& other) {
    plat::require(other);
    x = other->x;
    y = other->y;
    if (other->h1) setH1(other->h1->x, other->h1->y);
    else h1 = nullptr;
    if (other->h2) setH2(other->h2->x, other->h2->y);
    else h2 = nullptr;
}

void bPointplex::becomes(const bPointRef& other) {
    plat::require(other);
    becomes(other->x, other->y);
}

void bPointplex::becomes(double px, double py) {
    x = px;
    y = py;
    h1 = nullptr;
    h2 = nullptr;
}

void bPointplex::moveBy(int32_t dx, double dy) {
    x += dx;
    y += dy;
    // The list copies the shared pointers, not the points, so the real handles move.
    for (const bPointRef& h : {h1, h2}) {
        if (h) {
            h->x += dx;
            h->y += dy;
        }
    }
}

void bPointplex::pointDraw(const std::shared_ptr<bGraphics>& g) {
    plat::require(g);
    g->setDrawPoint(x, y, plat::Color::fromInt(0x990000));
    if (h1) g->setDrawPoint(h1->x, h1->y, plat::Color::fromInt(0x009900));
    if (h2) g->setDrawPoint(h2->x, h2->y, plat::Color::fromInt(0x000099));
}

std::string bPointplex::toStr() const {
    std::string s = "[" + plat::Str(x) + "," + plat::Str(y);
    for (const bPointRef& h : {h1, h2}) s += h ? " / " + plat::Str(h->x) + "," + plat::Str(h->y) : " / nil";
    return s + "] ";
}
