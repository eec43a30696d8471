#pragma once
// A vertex of a Bezier shape: a point with up to two handles, held as
// absolute positions. A cleared handle keeps its stash point, so setting it
// again reuses the same object.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bPoint.h"

class bGraphics;
class bPointplex;
using bPointplexRef = std::shared_ptr<bPointplex>;

class bPointplex : public bPoint {
public:
    // The anchor: always this vertex itself (not owned).
    bPoint* pt = this;
    bPointRef h1;  // incoming handle, toward the previous vertex; absent = none
    bPointRef h2;  // outgoing handle, toward the next vertex
    bPointRef hideH1 = bPoint::make();
    bPointRef hideH2 = bPoint::make();

    bPointplex() = default;
    bPointplex(double px, double py) : bPoint(px, py) {}
    // At the point's position, without handles.
    explicit bPointplex(const bPointRef& p);
    // pt must stay this vertex: vertices are shared, never copied.
    bPointplex(const bPointplex&) = delete;
    bPointplex& operator=(const bPointplex&) = delete;

    static bPointplexRef make(double px = 0, double py = 0) { return std::make_shared<bPointplex>(px, py); }

    virtual void setH1(double hx, double hy);
    virtual void setH2(double hx, double hy);
    // The handle, or the vertex itself when it has none.
    virtual bPoint* valH1();
    virtual bPoint* valH2();
    // Position and handles copied from another vertex (into own stash points).
    virtual void becomes(const bPointplexRef& other);
    using bPoint::becomes;
    // Position set; both handles cleared.
    void becomes(const bPointRef& other) override;
    void becomes(double px, double py) override;
    // Moves the vertex and its present handles; dx is whole.
    virtual void moveBy(int32_t dx, double dy);
    // Marks the vertex and its handles with coloured dots.
    virtual void pointDraw(const std::shared_ptr<bGraphics>& g);
    // "[x,y / hx,hy / nil] "
    std::string toStr() const override;
};
